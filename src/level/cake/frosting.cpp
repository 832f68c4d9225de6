// A finger paints the chosen pattern onto the cake.

#include "engine/core/input.h"
#include "game_ui/display/change_skin.h"
#include "level/cake/spoon_pos.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "shell/audio/audio_manager.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"
#include "tools/painting/scribble_tool.h"

namespace quillomar::Level1 {
namespace {

constexpr float kCoveredEnough = 0.9f;
constexpr char kPaintingSound[] = "Vo/paintfrosting";

Ref<PaintCompleteChecker> CheckerOf(ObjectOf canvas) { return canvas->Get<PaintCompleteChecker>(); }

void EndStroke(Ref<RenderTexturePainter> canvas) {
  AudioManager::Instance()->StopMusicByPath(kPaintingSound);
  canvas->EndDraw();
  CheckerOf(canvas)->EndDraw();
}

}  // namespace

GameViewController::Frosting GameViewController::frosting() const {
  // Each row holds the frosting bar, the start of the picture path and the bar that follows the
  // painting. Three layers are tested first and so win over the other flags. There, an icon ending
  // in "_4" loads "cake_4/frosting_4".
  if (_threeLayer) return {12, "cake_4/frosting_", 7};
  if (_twoLayer) return {11, "cake_3/frosting_", 3};
  if (_isFat) return {13, "cake_2/cake_", 8};
  return {10, "cake_1/cake_", 0};
}

void GameViewController::ChangeCake(Ref<Object> icon) {
  // A change of pattern finds paintNum at 1 and skips the hint. Removing the frosting takes it
  // back to 0, so the next pattern gives the hint again.
  if (paintNum == 0) {
    paintNum = 1;
    spoon1->Get<SpoonPos>()->SetEnabled(true);
    ui()->ShowHandTip({0, 0, 0}, {1, 1, 1}, 1);
  }
  _isDrawing = true;
  WipeFrosting();

  const std::string picture = frosting().patterns + std::to_string(NumberInName(icon->name));
  SayYummy();
  StartRoutine(ChangeSkin::GetInstance().ChangeSourceTex(picture, decPaintTarget.at(0),
                                                         spoon1->Get<ScribbleTool>()));
}

void GameViewController::RemoveFrosting() {
  WipeFrosting();
  SwitchDrag(spoon1, false);
  _isDrawing = false;
  --paintNum;
}

void GameViewController::WipeFrosting() {
  const Ref<RenderTexturePainter> canvas = decPaintTarget.at(0);
  canvas->ClearCanvas();
  canvas->ResetCanvas();
  // The progress has to go with the paint: left above kCoveredEnough, it would end the new pattern
  // at the first touch.
  CheckerOf(canvas)->Reset();
  spoon1->Get<ScribbleTool>()->m_SendComplete = false;
  // The stroke that finished the last pattern is still open, and would run on to the next touch.
  EndStroke(canvas);
  ShowBareCake(true);
  ui()->btnNext->SetActive(false);
}

void GameViewController::ShowBareCake(bool shown) {
  for (const Ref<Object>& part : {IceCream, IceCream1, cake}) part->SetActive(shown);
}

void GameViewController::Tick() {
  if (!_isDrawing) return;
  const Ref<RenderTexturePainter> canvas = decPaintTarget.at(0);
  if (input::pointerHeld()) {
    HideHandTip();
    AudioManager::Instance()->PlayMusic(kPaintingSound, 1, true, false);
    canvas->Drawing(input::pointerPosition());
    // The checker gets the same points as the painter, because the progress below is read from it.
    CheckerOf(canvas)->Drawing(input::pointerPosition());
    if (CheckerOf(canvas)->Progress() > kCoveredEnough) {
      AudioManager::Instance()->StopMusicByPath(kPaintingSound);
      PaintOver(spoon1->Get<ScribbleTool>());
      // From here on Tick ignores the pointer, even the release of this stroke, until ChangeCake
      // chooses a pattern again.
      _isDrawing = false;
    }
  } else if (input::pointerWentUp()) {
    EndStroke(canvas);
  }
}

void GameViewController::PaintOver(Ref<ScribbleTool> tool) {
  ResetPress(tool);
  SendBack(tool);
  ShowBareCake(false);
  spoon1->Get<SpoonPos>()->SetEnabled(false);
  tween::LocalMoveX(spoon1, kOffStage, 0.1f);
  Play("Vo/14");
  // Painting ends a little above 0.9, so the remaining gaps are filled in here.
  decPaintTarget.at(0)->FillCanvas();

  tween::LocalMoveX(spoon, kOffStage, 1).Delayed(0.6f);
  tween::LocalMoveX(creamBowl, -5, 1);
  tween::Fade(SpriteOf(shlf), 0, 1).Delayed(1);
  // The bar is looked up when the button is used: a two-layer cake goes on to bar 3. No sticker
  // bar is left behind, so the sticker count stays as it is.
  ui()->ShowNextStepBtn([this] { MoveToBar(frosting().nextBar); });
}

void GameViewController::PaintPre() { HideHandTip(); }
void GameViewController::PaintOut() {}

}  // namespace quillomar::Level1
