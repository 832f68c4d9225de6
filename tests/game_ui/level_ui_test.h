#pragma once

#include "engine/core/screen.h"
#include "engine/ui/pointer.h"
#include "game_ui/base_game_ui_controller.h"
#include "game_ui/base_game_view_controller.h"
#include "game_ui/indicators/progress_indicator.h"
#include "scenes/common/props.h"
#include "scenes/level_ui/level_ui.h"
#include "support/game_test.h"

namespace quillomar {

/// A level with the real UI and nothing to bake. Group 0 is "HornIcons", of which one is picked,
/// and group 1 "StarIcons", which can be picked again and again.
class LevelUITest : public GameTest {
 protected:
  struct Page : GamePageManager {
    void Init() override {}
  };

  struct View : BaseGameViewController {
    std::vector<std::string> heard;

    View() {
      OnMessage("OnChangeHorn", [this](Ref<Object> icon) { heard.push_back(icon->name); });
      OnMessage("OnHornConfirmed", [this] { heard.push_back("confirmed"); });
    }
    void OnAllToolsDone() override { heard.push_back("all done"); }
    using Component::OnMessage;
  };

  /// `extra` adds to the scene before anything in it is created.
  void Load(const Callback& extra = nullptr) {
    scene::Register("Playground", [&] {
      canvas = AddStage();
      Object::Create("Page")->Add<Page>();
      view = Object::Create("GameView")->Add<View>();
      parts = AddLevelUI(canvas);
      AddGroupOfTen("HornIcons", "horn_", Picking::OneOfMany);
      AddGroupOfTen("StarIcons", "star_", Picking::Repeated);
      if (extra) extra();
      ui = canvas->Add<BaseGameUIController>();
    });
    scene::Load("Playground");
    Frames(1);
  }

  void OpenBar(int index) {
    ui->ShowSecondBar(index);
    Play(2.2f);
  }
  void TapOn(std::string_view path) { Tap(At(scene::Find(path))); }
  static bool Blocked() { return static_cast<bool>(scene::Find("BlockLayer2")); }

  Ref<Object> canvas;
  Ref<BaseGameUIController> ui;
  Ref<View> view;
  LevelUI parts;
  std::vector<std::string> picks;

 private:
  void AddGroupOfTen(std::string name, const std::string& prefix, Picking picking) {
    const Ref<Object> group = AddIconGroup(canvas, std::move(name), picking);
    for (int n = 1; n <= 10; ++n) {
      AddIcon(group, prefix + std::to_string(n), "icons/wing_" + std::to_string(n),
              [this](Ref<Object> icon) { picks.push_back(icon->name); });
    }
  }
};

}  // namespace quillomar
