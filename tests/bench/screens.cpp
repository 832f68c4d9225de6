#include "bench/screens.h"

#include "autoplay/kitchen.h"
#include "autoplay/party_table.h"
#include "level/cake/bars.h"
#include "level/game_view_controller.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar::bench {
namespace {

using namespace autoplay;

/// Side by side all over the cake, since in a heap they would hide each other and cost less.
void AddFiftyStickers(Player& player) {
  constexpr int kColumns = 5, kStickers = 50;
  Scribble(player);
  TapNext(player);
  WaitForBar(player, Level1::bars::kUnicornStickers);

  const auto view = scene::FindFirst<Level1::GameViewController>();
  const Ref<Object> stickers = view->stickerContainer->child(0);
  const Vec3 middle = view->decPaintTarget.front()->object()->position();
  for (int i = 0; i < kStickers; ++i) {
    Pick(player, i % 4 + 1);
    const Vec3 place{0.5f * (i % kColumns - 2), 0.33f * (i / kColumns) - 1.5f, 0};
    player.Drag(stickers->children().back(), Player::At(middle + place));
  }
  if (stickers->childCount() != kStickers) player.GiveUp("some stickers fell off the cake");
}

/// A cake that stands still costs next to nothing, so one sticker is carried round over the rest.
void CarrySticker(Player& player) {
  const auto view = scene::FindFirst<Level1::GameViewController>();
  const Ref<Object> sticker = view->stickerContainer->child(0)->children().back();
  player.Press(sticker);
  for (int round = 0; round < 5; ++round) {
    player.Circle(Player::At(view->decPaintTarget.front()->object()->position()), 90, 2);
  }
  player.Release();
}

/// Long enough for a whole round of the home page's dance.
void Watch(Player& player) { player.Wait(11); }

void Mix(Player& player) { Stir(player, "Mixer", "beat-batter"); }
void Eat(Player& player) { EatCake(player); }

constexpr Screen kScreens[] = {
    {"home", "home", Watch},
    {"map", "map-intro", Watch},
    {"mixing", "beat-batter", Mix},
    {"oven", "blue-dial", Bake},
    {"frosting", "frosting", Scribble},
    {"50_stickers", "frosting", CarrySticker, AddFiftyStickers},
    {"eating", "presentation", Eat},
};

}  // namespace

std::span<const Screen> Screens() { return kScreens; }

}  // namespace quillomar::bench
