// The chain of bars: decorations and wings, and the two buttons that lead from bar to bar.

#include <array>

#include "engine/animation/skeleton.h"
#include "game_ui/display/change_skin.h"
#include "game_ui/display/display_sprite_frames.h"
#include "interaction/sprite_drag.h"
#include "interaction/ui_touch_scale.h"
#include "level/cake/bars.h"
#include "level/game_view_controller.h"
#include "level/habits.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar::Level1 {
namespace {

constexpr int kNoBar = -1;

struct Neighbours {
  int back, next;
};

/// A chain runs through neighbouring bars, except where it comes from its frosting and where it
/// goes on to its stickers.
Neighbours NeighboursOf(int bar) {
  switch (bar) {
    case 0:
      return {10, 1};
    case 2:
      return {1, 14};
    case 3:
      return {11, 4};
    case 6:
      return {5, 15};
    case 7:
      return {12, 16};
    case 8:
      return {13, 9};
    case 9:
      return {8, 19};
    case 12:
      return {11, 13};
    default:
      // Bar 4 gives {3, 5}. A frosting bar without a case of its own, such as 10, gives {kNoBar,
      // 11}, and ChangeChoose then offers no way back.
      return {bars::IsFrosting(bar) ? kNoBar : bar - 1, bar + 1};
  }
}

/// The group of each bar from bars::kFirstStickers on.
constexpr std::array kStickerGroups{0, 0, 1, 2, 3, 0, 1};

void PutAway(Ref<Object> button) {
  const Ref<UITouchScale> touch = button->Get<UITouchScale>();
  touch->SetEnabled(false);
  // Without its listeners, a further tap cannot start the same move to another bar twice.
  touch->onTouchClick.RemoveAll();
  // Or its spring back from under the finger would undo the scale.
  tween::Stop(button);
  button->localScale = Vec3(0);
  button->SetActive(false);
}

void PlaceHorse(Ref<Object> horse, int choice) {
  const bool facesRight = choice == 9 || choice == 10;
  horse->SetLocalPosition(facesRight ? Vec3(-0.32f, 0, 0) : Vec3(-1.04f, 0.11f, 0));
  horse->localScale = {facesRight ? 1 : -1, 1, 1};
}

}  // namespace

Ref<Object> GameViewController::decorationRoot() const {
  // Goes by the first target alone, so decTarget needs an entry 0 before this is called.
  return decTarget.at(0)->object()->parent();
}

void GameViewController::SayYummy() { PlayRandomSounds(AnyOf(decorationSoundName1)); }

void GameViewController::MoveToBar(int bar, int stickerSteps) {
  // The fat and the three-layer cake find their row of sticker pictures by this count. It has to
  // move together with the bar, so a way back passes the negative of the step that led there.
  stickNum += stickerSteps;
  ui()->HideSecondBar(false);
  StartRoutine(DelayCallBack(0.8f, [bar] { ui()->ShowSecondBar(bar); }));
}

void GameViewController::OfferNext(Callback action) {
  ui()->ShowNextStepBtn([this, action = std::move(action)] {
    if (forwardButton) forwardButton->SetActive(false);
    action();
  });
}

void GameViewController::ShowFowardStepBtn(Callback callback) {
  // While the button is up it keeps its first callback, so a second icon chosen from the same bar
  // neither restarts the animation nor replaces the way back.
  if (!forwardButton || forwardButton->activeSelf()) return;
  SmallBurst(forwardButton);
  forwardButton->SetActive(true);

  const Ref<UITouchScale> touch = forwardButton->Get<UITouchScale>();
  // Off until it has grown, since a press would start the button's own scale steps against this
  // tween.
  touch->SetEnabled(false);
  tween::Scale(forwardButton, {-0.8f, 0.8f, 0.8f}, 0.5f).Eased(Ease::OutBack).OnComplete([touch] {
    touch->SetEnabled(true);
  });
  touch->onTouchClick.RemoveAll();
  touch->onTouchClick.Add(this, [this, callback = std::move(callback)] {
    // Both buttons go before the callback runs, so neither can be tapped for the bar that is being
    // left.
    PutAway(ui()->btnNext);
    PutAway(forwardButton);
    if (callback) callback();
  });
}

void GameViewController::ChangeChoose(Ref<Object> icon) {
  // Names count from 1 and bars from 0: an icon ending in "_3" under a bar ending in "_8" is
  // choice 3 of bar 7, the unicorn stickers.
  const int bar = NumberInName(icon->parent()->name) - 1;
  const int choice = NumberInName(icon->name);
  SayYummy();
  // Returns before any button is offered, as taking something off is no choice to go on with.
  if (choice == bars::kRemoveIcon) return RemoveDecoration(bar);

  const Ref<DisplaySpriteFrames> target = decTarget.at(bar);
  SmallBurst(target);
  const Neighbours neighbours = NeighboursOf(bar);
  const bool isStickers = bar == bars::kUnicornStickers;
  // Only the unicorn stickers move the sticker count on here; the other bars that pass this way
  // have no sticker row to leave.
  OfferNext([=, this] { MoveToBar(neighbours.next, isStickers ? 1 : 0); });
  if (neighbours.back != kNoBar) ShowFowardStepBtn([=, this] { MoveToBar(neighbours.back); });
  if (isStickers) return AddSticker(icon);

  if (bar == bars::kDraggedDecoration) target->object()->Get<SpriteDrag>()->SetEnabled(true);
  if (bar == bars::kFirstFrosting) PlaceHorse(dec1Horse->object(), choice);
  ChangeSkin::GetInstance().ChangePicWithIcon(icon, target);
}

void GameViewController::RemoveDecoration(int bar) {
  const auto clearGroup = [this](int group) {
    for (const Ref<Object>& sticker : stickerContainer->child(group)->children()) Destroy(sticker);
  };
  if (bar < bars::kFirstFrosting) {
    decTarget.at(bar)->displayIndex = -1;
    // This bar has a picture in decTarget and loose stickers as well, so both are cleared.
    if (bar == bars::kUnicornStickers) clearGroup(0);
  } else if (bars::IsFrosting(bar)) {
    RemoveFrosting();
  } else if (bar < bars::kWings) {
    // Bar 17 reads entry 3 and so clears group 2. A new sticker bar before the wings needs its own
    // entry in the table.
    clearGroup(kStickerGroups.at(bar - bars::kFirstStickers));
  } else {
    wing->SetDisplayIndex(-1);
    wing2->SetDisplayIndex(-1);
  }
}

void GameViewController::ChangeWing(Ref<Object> icon) {
  // An index of -1 means no wing is shown, so the voice is heard for the first wing and not at
  // each change.
  if (wing->displayIndex() == -1) Play("Vo/wing");
  const int choice = NumberInName(icon->name);
  SayYummy();
  SmallBurst(wing);
  wing->SetDisplayIndex(choice - 1);
  wing2->SetDisplayIndex(choice - 1);

  OfferNext([this] {
    PluginManager::Instance()->adsPlugin().ShowAd(AdType::AdTypeInterstitialAds);
    SmallBurst(wing);
    FinishDecorating(_isFat ? "Vo/16" : "Vo/15");
  });
  // The fat cake has no wing bar, and so no bar to go back to from it.
  const int back = _isFat ? kNoBar : _threeLayer ? 18 : _twoLayer ? 15 : 14;
  ShowFowardStepBtn([=, this] { MoveToBar(back, -1); });
}

void GameViewController::FinishDecorating(const std::string& voice) {
  ++stickNum;
  Play(voice);
  ui()->HideSecondBar(false);
  StartRoutine(EatingScence());
}

}  // namespace quillomar::Level1
