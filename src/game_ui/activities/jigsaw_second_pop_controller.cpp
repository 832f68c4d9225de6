/*
 * Runs a jigsaw popup from the breaking of the picture to the report that it is done. Once shown,
 * Scatter flies the pieces to their waiting points and then allows dragging. OnPartHover takes a
 * piece that is over its place, and Settle turns it in, puts it under topParts and counts it. The
 * last piece counted starts Complete, which closes the popup and tells the level's view. Scatter
 * fills m_Childs, which the sorting and the final fade rely on.
 */
#include "game_ui/activities/jigsaw_second_pop_controller.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game_ui/base_game_view_controller.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"

namespace quillomar {
namespace {

void Play(const std::string& sound) {
  if (!sound.empty()) AudioManager::Instance()->PlaySoundEffect(sound);
}

}  // namespace

void JigsawSecondPopController::OnStart() {
  BasePopUp::OnStart();
  totalText->text = std::to_string(bottomPartsPoints->childCount());
  // The pieces stay fixed until Scatter has laid them out.
  EnableDrags(false);
}

void JigsawSecondPopController::OnShow() {
  BasePopUp::OnShow();
  StartRoutine(Scatter());
}

void JigsawSecondPopController::EnableDrags(bool enabled) {
  for (const Ref<UIDrag>& drag : topParts->GetAllInChildren<UIDrag>()) drag->SetEnabled(enabled);
}

Routine JigsawSecondPopController::Scatter() {
  co_await Seconds(0.3f);
  Play(crackSoundName);
  // Listed before dragging is allowed, so the list stays whole whatever parent a piece has later.
  m_Childs = topParts->children();
  for (const Ref<Object>& piece : m_Childs) {
    // Pieces and points are paired by name, so each piece needs a point of the same name.
    const Ref<Object> point = bottomPartsPoints->Find(piece->name);
    tween::LocalMove(piece, point->localPosition(), 2).Eased(Ease::InOutQuart);
    tween::Scale(piece, point->localScale, 2);
    tween::LocalRotate(piece, point->localEulerAngles(), 2, tween::Turn::Full);
  }
  // As long as the three tweens above, so that no piece can be dragged while it still flies.
  // Change the durations together.
  co_await Seconds(2);
  EnableDrags(true);

  co_await Seconds(0.3f);
  if (!handTip) co_return;
  // The tip glides from the first waiting point to the first place in the picture, over and over.
  handTip->SetPosition(bottomPartsPoints->child(0)->position());
  handTip->SetActive(true);
  tween::Move(handTip, topPartsPoints->child(0)->position(), 2).Loops(kForever);
}

void JigsawSecondPopController::OnPartHover(Ref<CollisionTriggerTool> tool) {
  // The piece and its place are read from the tool here, before it and the collider are destroyed
  // below.
  StartRoutine(Settle(tool->object(), tool->currentCollider()->object()));
  Play("UI/Click");
  HideLight();
  // The components last until the end of the frame, in which the piece must not count twice.
  tool->SetDragEnable(false);
  Destroy(tool->currentCollider());
  Destroy(tool->drager());
  Destroy(tool);
}

Routine JigsawSecondPopController::Settle(Ref<Object> piece, Ref<Object> place) {
  // With a place at 30 degrees the target is 750; Turn::Full makes the piece go all the way round
  // instead of the shortest way.
  const Vec3 twoTurnsOn = place->localEulerAngles() + Vec3(0, 0, 720);
  // The piece arrives after 0.5 seconds, swells until 0.9, then shrinks and turns together from 1
  // to 2.5, when the awaited turn ends.
  tween::Move(piece, place->position(), 0.5f);
  tween::Scale(piece, 1.2f, 0.4f).Delayed(0.5f);
  tween::Scale(piece, 1, 1.5f).Delayed(1).Eased(Ease::InBack);
  co_await tween::LocalRotate(piece, twoTurnsOn, 1.5f, tween::Turn::Full)
      .Delayed(1)
      .Eased(Ease::InOutQuart);

  // Must come before Sort, which places only the pieces that are under topParts.
  piece->SetParent(topParts);
  Sort();
  Play(placeSoundName);
  SparkleAt(piece);
  // Counted once settled, not when dropped: if two pieces settle at the same time, the one that
  // ends last completes the puzzle.
  currentText->text = std::to_string(++m_Count);
  if (m_Count == bottomPartsPoints->childCount()) co_await Complete();
}

Routine JigsawSecondPopController::Complete() {
  BlockLayer::Show("BlockLayer2");
  if (finishShowDoneImage) {
    for (const Ref<Object>& piece : m_Childs) tween::Fade(piece->Get<Image>(), 0, 0.3f);
    tween::Fade(doneImage, 1, 1);
  }
  jigsawFinishedEvent.Raise();
  co_await Seconds(1);
  SparkleAt(doneImage);
  co_await Seconds(1.5f);

  // A popup named "CatPopup" sends "OnCatDone". A name without "Popup" is used whole, since
  // `substr` then runs to its end.
  const std::string message = "On" + name().substr(0, name().find("Popup")) + "Done";
  BlockLayer::Remove(0);
  // The view is told from the close event, not right away, and OnFinished is raised just before
  // it.
  onCloseEvent.Add(this, [this, message] {
    OnFinished.Raise();
    BaseGameViewController::Published()->object()->SendRequiredMessage(message, Ref(this));
  });
  Close();
}

void JigsawSecondPopController::Sort() {
  // Names compare as text, so "10" comes before "2". Pieces not yet home keep their number free:
  // with a, b and c, a lone c asks for index 2.
  std::ranges::stable_sort(m_Childs, {}, [](Ref<Object> piece) { return piece->name; });
  for (int i = 0; i < std::ssize(m_Childs); ++i) {
    if (m_Childs[i]->parent() == topParts) m_Childs[i]->SetSiblingIndex(i);
  }
}

// Works on a copy, so adding the single light leaves maskLights as it was. Stopping the old fade
// first, even one still delayed, keeps it from undoing the new one.
void JigsawSecondPopController::FadeLights(float alpha, float delay) {
  std::vector<Ref<Image>> lights = maskLights;
  lights.push_back(maskLight);
  for (const Ref<Image>& light : lights) {
    if (!light) continue;
    tween::Stop(light);
    tween::Fade(light, alpha, 0.2f).Delayed(delay);
  }
}

void JigsawSecondPopController::SparkleAt(ObjectOf place) {
  // The same particles serve every place, so they are moved before they play.
  doneParticle->object()->SetPosition(place->position());
  doneParticle->Play();
  Play("UI/shiny");
}

}  // namespace quillomar
