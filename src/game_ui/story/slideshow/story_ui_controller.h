#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace quillomar {

/// The story page's skip button and hand tips. Positions are in the world.
class StoryUIController : public Component {
 public:
  /// Found at creation: "Right_Top_Anchor/btnSkip", "HandUITip" and "HandClickTip".
  Ref<Object> btnSkip, handTip, handClickTip;

  void Init() {}
  /// Only waits: the page has no buttons to bring in.
  Routine ShowUI(float delay) { return After(delay, nullptr); }
  void ShowSkipBtn();

  /// Sweeps from start to end, `during` seconds each time, until it is hidden.
  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void HideHandTip();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip() { handClickTip->SetActive(false); }

  void Created() override;

 private:
  Tween m_HandTipQue;
};

}  // namespace quillomar
