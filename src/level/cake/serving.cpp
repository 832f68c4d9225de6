// The finished cake takes a bow, is eaten as often as the child likes, and the level ends.

#include "ads/ads_manager.h"
#include "engine/io/prefs.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/sprite_drag.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "shell/loading/loading.h"
#include "shell/unlock_manager.h"
#include "tools/painting/paint_complete_checker.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::Level1 {
namespace {

constexpr char kPlayCountKey[] = "play_lv_times";
constexpr float kPromptScale = 90, kPromptPulse = 110;

/// The cake and its stand part company, and come back from the opposite corners.
Routine FlyAround(Ref<Object> cake, Ref<Object> stand) {
  const Vec3 home = stand->position();
  tween::Move(stand, {-9, 9, 0}, 2);
  co_await tween::Move(cake, {9, 9, 0}, 2);

  Play("Vo/17", 2);
  cake->SetPosition({-9, 9, 0});
  tween::Move(cake, {0, 0, 0}, 2).Delayed(2);
  Play("Vo/plate");
  Play("Vo/wing", 2);
  stand->SetPosition({9, -9, 0});
  tween::Jump(stand, home, 1, 5, 2);
}

void KeepPulsing(Ref<Object> prompt, float seconds) {
  tween::Scale(prompt, kPromptPulse, seconds).Loops(kForever, Loop::Yoyo);
}

}  // namespace

Routine GameViewController::EatingScence() {
  BlockInput();
  // Stickers pay no heed to the blocker, and one in the hand would be missing from the photo.
  for (const auto& drag : decorationRoot()->GetAllInChildren<SpriteDrag>())
    drag->touchEnable = false;
  tween::LocalMoveX(decorationRoot(), 0, 0.1f);
  tween::LocalMoveX(shlf->parent(), 0, 0.1f);
  co_await Seconds(1.5f);

  ShowBareCake(false);
  if (!_isFat) StartRoutine(FlyAround(decorationRoot(), table));
  co_await Seconds(_isFat ? 2.3f : 7.3f);

  eatPicPop->SetActive(true);
  co_await Seconds(0.2f);

  // From here on the cake on the stand is its photo.
  tapToEat->SetActive(true);
  dec1Horse->object()->parent()->SetActive(false);
  ui()->ShowShareBtn();
  Play("Vo/taptoeat");
  co_await tween::Scale(tapToEat, kPromptScale, 1);

  KeepPulsing(tapToEat, 1);
  for (const Ref<Object>& prop :
       {egg->parent()->parent(), eatPicPop, step3Bowl->parent(), step2Bowl->parent(),
        step1Bowl->parent(), littleWater->parent(), bowlTarget}) {
    prop->SetActive(false);
  }
  UnblockInput();
}

void GameViewController::tapToEatButton() {
  botton->SetActive(true);
  tapToEat->child(0)->SetActive(false);
  // A prompt that is still growing must not start to pulse on its way out.
  tween::Stop(tapToEat);
  tween::Scale(tapToEat, 0, 1).OnComplete([this] {
    tapToEat->SetActive(false);
    Play("UI/button_close");
    eatPic->child(0)->SetActive(true);
  });
}

void GameViewController::Eating(Ref<RenderTexturePainter> completeName) {
  BlockInput();
  UnblockInput(1);
  completeName->ClearCanvas();
  botton->SetActive(false);
  Play("Vo/eatagain");
  SilentSparkle();
  StartRoutine(OfferSeconds());
}

Routine GameViewController::OfferSeconds() {
  BlockInput();
  co_await Seconds(1);

  UnblockInput();
  ui()->ShowNextStepBtn([this] { EndLevel(); });
  tapToEat->SetActive(true);
  tapToEat->child(0)->SetActive(true);
  tapToEat->localScale = Vec3(0);
  eatPic->child(0)->SetActive(false);
  tween::Scale(tapToEat, kPromptScale, 1).OnComplete([this] { KeepPulsing(tapToEat, 1.5f); });
  SmallBurst(tapToEat);
  ShowFrame(tapToEat, 1);
  co_await Seconds(0.5f);

  eatPic->Get<PaintCompleteChecker>()->Reset();
  eatPic->Get<RenderTexturePainter>()->ResetCanvas();
}

void GameViewController::EndLevel() {
  AdsManager::Instance()->ShowAds(AdType::AdTypeCrosspromoAds);
  Loading::Create("MapPage", 0);
  AddPlayLvTimes();
  Play("UI/button_close");
  UnlockManager::instance().SaveLvCompleteCount();
}

void GameViewController::AddPlayLvTimes() {
  prefs::SetInt(kPlayCountKey, GetPlayLvTimes() + 1);
  prefs::Save();
}

int GameViewController::GetPlayLvTimes() const { return prefs::GetInt(kPlayCountKey); }

}  // namespace quillomar::Level1
