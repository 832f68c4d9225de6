#pragma once

#include <vector>

#include "engine/animation/emitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interaction/sprite_layer_input_manager.h"

namespace quillomar::Level1 {

/// The panel of a hunt for hidden objects: a slot for each, a count and a hint button. It is the
/// message receiver of a SpriteLayerInputManager, and removes itself when all are found.
class HiddenSelectUI : public Component {
 public:
  using TouchEvent = SpriteLayerInputManager::TouchEvent;

  HiddenSelectUI();

  /// It has a UITouchScale, and rests for `promptInterval` seconds after each use.
  Ref<Image> btnPrompt;
  float promptInterval = 5;
  /// The parent of the slots, whose first child is the picture to reveal.
  Ref<Object> hiddContent;
  /// The parent of the hidden objects, or the holder of a HiddenContent. Each of them has a
  /// collider and a DisplaySpriteFrames, whose next frame shows it found.
  Ref<Object> targetHiddContent;
  /// The open slots and the objects still to find, pair by pair.
  std::vector<Ref<Object>> hiddContentList, targetHiddContentList;
  Ref<Emitter> hintParticle;
  Ref<Text> countText, totalText;
  Event<> OnAllFinished;

  void OnPromptClick();
  /// Draws the eye to one of the objects that are left.
  void OnPrompt();
  /// With `disable` the target then shrinks away for good.
  void PromptAnimation(Ref<Object> target, bool disable);
  void OnClick(const TouchEvent& touchEvent);
  void OnClickNone(const TouchEvent& touchEvent);
  void OnDown(const TouchEvent&) {}
  void OnUp(const TouchEvent&) {}
  void ClickDone(int index);
  void Dismiss(float delay);

  void Started() override;
  void Tick() override;

 private:
  float _promptTimeDelta = 0;
  int _totalCount = 0;
};

}  // namespace quillomar::Level1
