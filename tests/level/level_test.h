#pragma once

#include <algorithm>

#include "autoplay/player_test.h"
#include "engine/io/prefs.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "scenes/common/services.h"

namespace quillomar::Level1 {

/// The cake level, entered without the pages that lead to it.
class LevelTest : public PlayerTest {
 protected:
  explicit LevelTest(bool ads = false) : PlayerTest(ads) { Assemble(AddServices); }

  void Open(const std::string& cake) {
    prefs::SetString("ChooseType", cake);
    scene::Load("Level1");
    view = scene::FindFirst<GameViewController>();
  }

  int Heard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(sounds, sound));
  }

  /// Fails the test unless the hand tip gets there within three seconds.
  void PlayUntilHandIsOn(Ref<Object> place) {
    const Ref<Object> hand = ui()->handTip;
    const auto arrived = [&] {
      return hand->activeSelf() &&
             glm::distance(Vec2(hand->position()), Vec2(place->position())) < 0.01f;
    };
    PlayUntil(arrived, 3);
  }

  Ref<GameViewController> view;
};

}  // namespace quillomar::Level1
