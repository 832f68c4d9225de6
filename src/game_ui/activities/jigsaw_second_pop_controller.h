#pragma once

#include <string>
#include <vector>

#include "engine/animation/emitter.h"
#include "engine/ui/text.h"
#include "shell/popups/base_pop_up.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar {

/// A popup whose picture flies apart for the child to put together again. Each piece is a
/// CollisionTriggerTool whose target is its place. When a "CakePopup" is solved it closes, and the
/// level's view gets "OnCakeDone" with the popup.
class JigsawSecondPopController : public BasePopUp {
 public:
  /// The parents of the places, of the pieces, and of the points that the pieces fly to. Each of
  /// those points has its piece's name.
  Ref<Object> topPartsPoints, topParts, bottomPartsPoints;
  /// Glows over the picture, and the hand that shows the first move; all may be empty.
  Ref<Image> maskLight;
  std::vector<Ref<Image>> maskLights;
  Ref<Object> handTip;
  Ref<Text> currentText, totalText;
  Ref<Image> doneImage;
  Ref<Emitter> doneParticle;
  std::string crackSoundName = "UI/puzzle";
  /// May be empty.
  std::string placeSoundName;
  /// At the end the pieces give way to `doneImage`.
  bool finishShowDoneImage = true;

  /// The last piece is in; and the popup has closed after that.
  Event<> jigsawFinishedEvent, OnFinished;

  /// For the scene to bind to each piece's hover event.
  void OnPartHover(Ref<CollisionTriggerTool> tool);
  void ShowLight() { FadeLights(1, 0); }
  void HideLight() { FadeLights(0, 0.4f); }
  /// Makes the pieces that are not in the air draw in the order of their names.
  void Sort();

  void OnStart() override;
  void OnShow() override;

 private:
  Routine Scatter();
  Routine Settle(Ref<Object> piece, Ref<Object> place);
  Routine Complete();
  void EnableDrags(bool enabled);
  void FadeLights(float alpha, float delay);
  void SparkleAt(ObjectOf place);

  int m_Count = 0;
  std::vector<Ref<Object>> m_Childs;
};

}  // namespace quillomar
