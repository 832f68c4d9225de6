#pragma once

#include "autoplay/kitchen.h"
#include "autoplay/party_table.h"
#include "level/cake/bars.h"
#include "level/level_test.h"

namespace quillomar::Level1 {

/// The level from the plating on. Each of these plays cake 1 to 4 from the flour, as far as it
/// says.
class PartyTableTest : public LevelTest {
 protected:
  void BakeLayers(int cake) {
    Open("horse_" + std::to_string(cake));
    autoplay::PlayKitchen(player);
    autoplay::TapNext(player);
  }

  void OpenFrostingBar(int cake) {
    BakeLayers(cake);
    autoplay::StackLayers(player);
    autoplay::TapNext(player);
    autoplay::WaitForBar(player, autoplay::BarsOf(cake).front());
  }

  /// Takes the first choice of each bar on the way.
  void OpenDecorationBar(int cake, int wanted) {
    OpenFrostingBar(cake);
    for (const int bar : autoplay::BarsOf(cake)) {
      autoplay::WaitForBar(player, bar);
      if (bar == wanted) return;
      autoplay::Pick(player, 1);
      if (bars::IsFrosting(bar)) autoplay::Scribble(player);
      autoplay::TapNext(player);
    }
  }

  /// Ends on the click of the last Next button.
  void Serve(int cake) {
    BakeLayers(cake);
    autoplay::StackLayers(player);
    autoplay::Decorate(player, cake);
    autoplay::TapNext(player);
  }
};

}  // namespace quillomar::Level1
