// Stickers: as many as the child likes, up to a limit, dragged about on the cake or off it.

#include <array>

#include "engine/physics/collider.h"
#include "game_ui/display/change_skin.h"
#include "level/cake/toppings.h"
#include "level/game_view_controller.h"
#include "level/habits.h"

namespace quillomar::Level1 {
namespace {

constexpr int kMostInGroup = 50;
/// Big enough for a small finger, whatever the picture.
constexpr Vec2 kGrip{1.1f, 1.1f};

/// In place of a bar: the button is ChangeChoose's to offer, or the eating comes next.
constexpr int kOfferedAlready = -1, kEating = -2;

/// A bar to move to, and what that adds to `stickNum`.
struct Way {
  int bar, steps;
};

struct StickerBar {
  int group;
  const char* pictures;
  Way back, next;
};

constexpr StickerBar kOneLayer{0, "decorate/1/topper_", {2, 0}, {21, 0}};
constexpr StickerBar kTwoLayers{0, "others/1/others_", {6, 0}, {21, 0}};
// These two go by `stickNum`.
constexpr std::array<StickerBar, 2> kFat{{
    {0, "other/1/other_", {9, 0}, {20, 1}},
    {1, "topper/1/topper_", {19, -1}, {kEating, 1}},
}};
constexpr std::array<StickerBar, 4> kThreeLayers{{
    {0, "unicorn/1/unicorn_", {kOfferedAlready, 0}, {kOfferedAlready, 0}},
    {1, "fondant/1/fondant_", {7, -1}, {17, 1}},
    {2, "icing/1/icing_", {16, -1}, {18, 1}},
    {3, "rainbow/1/rainbow_", {17, -1}, {21, 1}},
}};

const StickerBar* OpenBar(const GameViewController& view) {
  const auto rowOf = [&](const auto& table) {
    return view.stickNum >= 0 && view.stickNum < std::ssize(table) ? &table[view.stickNum]
                                                                   : nullptr;
  };
  if (view._isFat) return rowOf(kFat);
  if (view._threeLayer) return rowOf(kThreeLayers);
  return view._twoLayer ? &kTwoLayers : &kOneLayer;
}

Ref<SpriteRenderer> MakeSticker(Ref<Object> group, SpritePtr picture) {
  const Vec3 place{0, 0.5f, -0.2f * static_cast<float>(group->childCount())};
  const auto sprite = Topping::MakeSticker(group, std::move(picture), place, toppings::kSticker);
  sprite->object()->layer = LayerNamed("captrue");
  sprite->object()->Get<BoxCollider>()->size = kGrip;
  return sprite;
}

}  // namespace

void GameViewController::AddSticker(Ref<Object> icon) {
  SayYummy();
  const StickerBar* bar = OpenBar(*this);
  if (!bar) return;
  if (bar->next.bar != kOfferedAlready) {
    OfferNext([this, next = bar->next] {
      next.bar == kEating ? FinishDecorating("Vo/15") : MoveToBar(next.bar, next.steps);
    });
    ShowFowardStepBtn([this, back = bar->back] { MoveToBar(back.bar, back.steps); });
  }

  const Ref<Object> group = stickerContainer->child(bar->group);
  if (group->childCount() >= kMostInGroup) return Play("UI/Error", 0.2f);

  const std::string picture = bar->pictures + std::to_string(NumberInName(icon->name));
  const Ref<SpriteRenderer> sticker = MakeSticker(group, ImageOf(icon->Find("Icon"))->sprite);
  StartRoutine(ChangeSkin::GetInstance().ChangeSpriteRender(picture, sticker));
  SmallBurst(sticker);
}

}  // namespace quillomar::Level1
