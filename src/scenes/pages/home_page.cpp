/*
 * Puts the home page together: the show fills the stage, the buttons go on after it, and one
 * HomePageManager is given the music, the animation and the buttons. The manager is made before
 * the buttons because their clicks capture it and are passed straight to its methods.
 */
#include "engine/io/resources.h"
#include "scenes/common/buttons.h"
#include "scenes/pages/cast.h"
#include "scenes/pages/home_show.h"
#include "scenes/pages/pages.h"
#include "shell/effects/ui_effect.h"
#include "shell/pages/home_page_manager.h"
#include "shell/promo/more_game_button.h"

namespace quillomar {
namespace {

/// A small button for grown-ups, `x` from the bottom left corner or, when negative, the right one.
/// It waits off the stage until its effect is shown.
Ref<Image> AddCornerButton(Ref<Object> canvas, std::string name, const std::string& picture,
                           float x, Callback onClick = nullptr) {
  // An `x` of 42 puts a button 42 units in from the left edge, and -42 the same from the right, as
  // both anchors move to that corner. Zero would count as right.
  const bool left = x > 0;
  const Ref<Object> button =
      AddButton(canvas, std::move(name), picture, {}, std::move(onClick))->object();
  button->anchorMin = button->anchorMax = {left ? 0 : 1, 0};

  const auto effect = button->Add<UIEffect>();
  effect->autoShow = false;
  effect->targetType =
      left ? UIEffect::TargetType::BOTTOM_LEFT : UIEffect::TargetType::BOTTOM_RIGHT;
  effect->targetOffset = {x, 50};
  effect->appearDirection =
      left ? UIEffect::AppearDirection::Left : UIEffect::AppearDirection::Right;
  effect->appearOffset = 2.8f;
  return button->Get<Image>();
}

Ref<Image> AddPlayButton(Ref<Object> canvas, Callback onClick) {
  const Ref<Image> image = AddImage(canvas, "PlayButton", "home/button_play");
  const Ref<Object> button = image->object();
  // Anchored by a fraction of the canvas, an eighth of the way up, so it keeps its relative place
  // at other screen heights.
  button->AnchorAt({0.5f, 0.125f}, {0, 0});
  button->Add<Button>()->onClick.Bind(std::move(onClick));
  AddEmitter(button, "Sparkles", Sparkles(32, {1, 1}));
  return image;
}

}  // namespace

void BuildHomePage() {
  const Ref<Object> canvas = AddStage();
  const auto page = Object::Create("PageManager")->Add<HomePageManager>();
  page->bgMusic = resources::LoadSound(kPageMusic);
  page->androidPrivacyUrl = ShippedPageUrl("privacy");
  page->mainAnimation = AddHomeShow(canvas);

  page->btnPlay = AddPlayButton(canvas, [page] { page->OnClickPlay(); });
  page->btnPrivacy = AddCornerButton(canvas, "PrivacyButton", "home/button_privacy", 42,
                                     [page] { page->OnClickPrivacy(); });
  page->btnReset = AddCornerButton(canvas, "ResetButton", "home/button_reset", 112,
                                   [page] { page->OnClickReset(); });
  page->btnRateUs = AddCornerButton(canvas, "RateUsButton", "home/button_rate", -112,
                                    [page] { page->OnClickRateus(); });
  page->btnMore = AddCornerButton(canvas, "MoreButton", "home/button_more", -42);
  // No click callback was passed, so this makes sure that there is a Button before MoreGameButton
  // joins it, without adding a second one.
  page->btnMore->object()->GetOrAdd<Button>();
  page->btnMore->object()->Add<MoreGameButton>()->androidUrl = ShippedPageUrl("credits");
}

}  // namespace quillomar
