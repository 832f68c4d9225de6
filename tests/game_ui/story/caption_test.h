/*
 * Builds a scene with a wired caption box and gives tests short ways to read it and to tap its
 * next button. LoadWithBox has to run first, because the other helpers go through the box it
 * creates.
 */
#pragma once

#include "game_ui/story/dialogue/audio_helper.h"
#include "game_ui/story/story_test.h"

namespace quillomar {

/// A scene with a caption box, which the audio helper writes into.
class CaptionTest : public StoryTest {
 protected:
  // Runs `extra` last, inside the scene's build step, so it can already use `box` and may undo or
  // add to the wiring.
  void LoadWithBox(const Callback& extra = [] {}) {
    LoadOnBackdrop([&] {
      const Ref<Object> root = AddGroup(canvas, "BottomText");
      root->AnchorAt({0.5f, 0}, {0, 0});
      box = root->Add<BottomText>();
      box->content = AddGroup(root, "Content", {0, 80, 0});
      box->bgImage = AddPanel(box->content, "BG", "ui/panel", 56, {620, 200});
      box->bottomText = AddLabel(box->content, "Text", "", 26, {380, 160});
      box->headIcon = AddOrnament(box->content, "Head", "story/head_bear");
      box->btnNext = AddButton(canvas, "Next", "ui/button_next", {240, -220});
      AudioHelper::Instance()->bottomText = box;
      extra();
    });
  }

  const std::string& caption() const { return box->bottomText->text; }
  // Goes by full scale, so a button that is still growing does not count as offered.
  bool NextIsOffered() const { return box->btnNext->object()->localScale == Vec3(1); }
  void TapNext() {
    PlayUntil([this] { return NextIsOffered(); }, 10);
    Tap(At(box->btnNext));
  }

  Ref<BottomText> box;
};

}  // namespace quillomar
