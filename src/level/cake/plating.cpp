// The layers go onto the stand, with cream smoothed between them.

#include "interaction/ui_drag.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "tools/collision_trigger_tool.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar::Level1 {
namespace {

/// The children of a cream.
constexpr int kBlob = 0, kSmoothed = 1;

}  // namespace

void GameViewController::PutCakeOnPlate(Tool tool) {
  Lock(tool);
  Play("Vo/add_butter");
  HideHandTip();
  // Left where it is, the unseen icon would keep taps from the cake.
  tween::Fade(ImageOf(tool), 0, 0.01f).OnComplete([tool] { tool->object()->SetActive(false); });
  // The layer's picture belongs to the collider that the icon met, and it appears as the icon
  // fades out.
  tween::Fade(SpriteOf(tool->currentCollider()), 1, 0.01f);
  if (creamNum >= layerCount()) return;

  tween::LocalMoveX(plateOnTable->child(creamNum), kOffStage, 0.5f);
  if (nextCream()) {
    StartRoutine(BringCreamSpoon(creamNum == 0 ? spoon->object() : spoon2));
  } else {
    ui()->ShowNextStepBtn([this] { OpenFrosting(); });
  }
}

Ref<Object> GameViewController::nextCream() const {
  // Layers take one cream fewer than their number. With three, creamNum 0 gives IceCream, 1 gives
  // IceCream1, and 2 gives nothing, which lets PutCakeOnPlate offer the frosting.
  if (creamNum >= layerCount() - 1) return {};
  return creamNum == 0 ? IceCream : IceCream1;
}

Routine GameViewController::BringCreamSpoon(Ref<Object> creamSpoon) {
  co_await SlideIn(creamSpoon, 0);
  Play("Vo/12", 1);
  HandTip(creamSpoon, creamBowl);
}

void GameViewController::putCream(Tool tool) {
  const Ref<Object> creamSpoon = tool->object();
  Lock(creamSpoon);
  HideHandTip();
  creamSpoon->child(0)->SetActive(true);
  StartRoutine(DelayCallBack(1, [creamSpoon] { creamSpoon->child(0)->SetActive(false); }));
  if (const Ref<Object> cream = nextCream()) StartRoutine(LayCream(creamSpoon, cream));

  // The list is taken before either trigger is touched, so the indexes hold. The first trigger has
  // done its work, and the second takes over for the next contact.
  const std::vector<Tool> triggers = creamSpoon->GetAll<CollisionTriggerTool>();
  triggers.at(1)->SetEnabled(true);
  Destroy(triggers.at(0));
}

Routine GameViewController::LayCream(Ref<Object> creamSpoon, Ref<Object> cream) {
  const Ref<Object> blob = cream->child(kBlob);
  co_await tween::Move(creamSpoon, blob->position(), 1);
  // The lock from putCream lasts until the spoon has reached the blob, and only then is the spoon
  // sent back.
  Unlock(creamSpoon);
  SendBack(creamSpoon);
  blob->SetActive(true);
  co_await Seconds(0.6f);
  HandTip(creamSpoon, blob);
}

void GameViewController::SmearIceCream(Tool tool) {
  HideHandTip();
  // Looked up before FinishCream raises creamNum, so the blob and the smoothed picture belong to
  // the same cream.
  const Ref<Object> cream = nextCream();
  if (!cream) return;
  ChangeMixPic(SpriteOf(cream->child(kBlob)), SpriteOf(cream->child(kSmoothed)),
               [=, this] { StartRoutine(FinishCream(tool->object())); });
}

Routine GameViewController::FinishCream(Ref<Object> creamSpoon) {
  // Raised first, because the hint below goes by the new count, and nextCream() now answers for
  // the following gap: after the first cream of three layers it gives IceCream1.
  ++creamNum;
  Lock(creamSpoon);
  SendBack(creamSpoon);
  co_await SlideOff(creamSpoon);

  // A layer leaves this group for good when it is put on the cake.
  const Ref<Object> nextLayer = cakeOnTable->child(0);
  SwitchDrag(nextLayer, true);
  HandTip(nextLayer, IceCream->child(creamNum == 1 ? kBlob : kSmoothed));
}

void GameViewController::AddCream(Tool tool) {
  HideHandTip();
  ResetPress(tool);
  SendBack(tool);
  tool->object()->Get<ScribbleTool>()->SetEnabled(true);
  tool->object()->child(0)->SetActive(true);
  // Comes after the last use of the tool; the delayed hint holds on to the spoon instead.
  Destroy(tool);
  StartRoutine(DelayCallBack(0.6f, [this] { HandTip(spoon, stand()); }));
}

void GameViewController::OpenFrosting() {
  // The cake makes room for the bar.
  tween::LocalMoveX(decorationRoot(), 0.3f, 0.1f).Delayed(2);
  tween::LocalMoveX(shlf->parent(), 0.3f, 0.1f).Delayed(2);
  if (_twoLayer) Play("Vo/12", 1);
  // Opens the bar directly, without the hiding and the 0.8 second wait of MoveToBar.
  ui()->ShowSecondBar(frosting().bar);
  tween::LocalMoveX(creamBowl, -5, 1);
  tween::Fade(SpriteOf(shlf), 0, 1).Delayed(_threeLayer ? 1.5f : 1);
}

}  // namespace quillomar::Level1
