/*
 * Sets up a small scene in which activity popups can be opened, closed and listened to. The
 * constructor registers and loads it; a test then passes `Open` a function that builds its popup.
 * `Open` plays on until the popup reports that it is shown. What the view is told ends up in
 * `heard`.
 */
#pragma once

#include "game_ui/activities/base_decorate_popup_controller.h"
#include "game_ui/activities/jigsaw_second_pop_controller.h"
#include "game_ui/base_game_view_controller.h"
#include "scenes/common/buttons.h"
#include "shell/pages/game_page_manager.h"
#include "support/game_test.h"
#include "support/pixel_matchers.h"

namespace quillomar {

/// A page to open activity popups on. Its view notes the messages of the two called "Cake".
class ActivityTest : public GameTest {
 protected:
  struct Page : GamePageManager {
    void Init() override {}
  };

  // Both handlers listen for the same message and are told apart by the type of the sender.
  // `heard` is the fixture's list, held by reference.
  struct View : BaseGameViewController {
    explicit View(std::vector<std::string>& heard) {
      OnMessage("OnCakeDone", [&](Ref<BaseDecoratePopupController>) { heard.push_back("drawn"); });
      OnMessage("OnCakeDone", [&](Ref<JigsawSecondPopController>) { heard.push_back("solved"); });
    }
    void Started() override { StartPreLoad(); }
    void OnAllToolsDone() override {}
  };

  ActivityTest() {
    scene::Register("Playground", [this] {
      AddStage();
      AddSprite({}, "Background", "cake/background");
      Object::Create("Page")->Add<Page>();
      Object::Create("GameView")->Add<View>(heard);
    });
    scene::Load("Playground");
  }

  /// Returns when the popup's body has arrived.
  template <class Popup>
  Ref<Popup> Open(const Template& build) {
    RegisterTemplate("CakePopup", build);
    const Ref<Popup> popup = BasePopUp::Show<Popup>("CakePopup");
    // The popup keeps the callback after this function has returned, so the flag is shared and not
    // a local variable.
    const auto shown = std::make_shared<bool>();
    popup->onShowEvent.Bind([=] { *shown = true; });
    PlayUntil([=] { return *shown; });
    return popup;
  }

  void TapOn(std::string_view path) { Tap(At(scene::Find(path))); }

  std::vector<std::string> heard;
};

}  // namespace quillomar
