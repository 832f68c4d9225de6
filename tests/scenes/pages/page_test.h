#pragma once

#include <algorithm>

#include "autoplay/menus.h"
#include "autoplay/player_test.h"
#include "engine/io/prefs.h"
#include "scenes/common/services.h"

namespace quillomar {

class PageTest : public PlayerTest {
 protected:
  using PlayerTest::PlayerTest;

  /// Skips the launch. With no loading screen to remove, the page's intro begins in this frame.
  void Open(std::string_view page) {
    AddServices();
    scene::Load(page);
    Frames(1);
  }

  /// Taps a button of the dialog or popup that is up, and waits until that has gone.
  void Answer(std::string_view dialog, const std::string& button) {
    const Ref<Object> root = player.WaitFor(dialog);
    player.Tap(root->Find("Container/" + button));
    player.WaitUntilGone(root);
  }

  int TimesHeard(const std::string& sound) const {
    return static_cast<int>(std::ranges::count(sounds, sound));
  }
};

}  // namespace quillomar
