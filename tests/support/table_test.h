#pragma once

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "scenes/common/props.h"
#include "support/engine_test.h"

namespace quillomar {

/// An empty stage, with plain things to put on it and a diary of what happened to them.
class TableTest : public EngineTest {
 protected:
  /// A square of 100 canvas units that takes hits.
  Ref<Object> AddIcon(Ref<Object> parent, std::string name, Vec2 position = {}) {
    return AddImage(parent, std::move(name), "", position)->object();
  }
  /// A world sprite whose collider is one unit square.
  Ref<BoxCollider> AddThing(std::string name, Vec3 position = {}) {
    return AddSprite({}, std::move(name), "", position)->object()->Add<BoxCollider>(Vec2(1));
  }

  /// A listener for any event, which writes `entry` into the diary.
  auto Note(std::string entry) {
    return [this, entry](auto&&...) { diary.push_back(entry); };
  }
  /// The diary since it was last taken, such as "begin drag end".
  std::string TakeDiary() {
    std::string text;
    for (const std::string& entry : std::exchange(diary, {})) {
      text += (text.empty() ? "" : " ") + entry;
    }
    return text;
  }

  Ref<Object> canvas = AddStage();
  std::vector<std::string> diary;
};

/// Writes the messages of the drags into a diary, as "hover:Bowl" or, with two colliders,
/// "hover:2".
class DragEars : public Component {
 public:
  explicit DragEars(std::vector<std::string>& diary) {
    for (const auto& [message, word] : {std::pair("OnHover", "hover:"), {"OnDrop", "drop:"}}) {
      const std::string lead = word;
      OnMessage(message, [&, lead](Ref<Object>) { diary.push_back(lead + name()); });
      OnMessage(message, [&, lead](const Colliders& hits) {
        diary.push_back(lead + std::to_string(hits.size()));
      });
    }
    OnMessage("OnHoverOut", [&] { diary.push_back("out"); });
  }
};

}  // namespace quillomar
