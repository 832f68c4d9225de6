/*
 * Builds a cake decorating popup in code, with the cake, its paint layer, the bar of tools and
 * four rows of icons. `Build` makes the whole tree and uses the other functions for its parts. It
 * sets the mask, the container and the colour material on the controller. Tests tap tiles and
 * buttons by path, such as "FirstBar/3" or "CloseBtn", so names and order must be kept.
 */
#pragma once

#include "engine/physics/collider.h"
#include "game_ui/activities/base_decorate_popup_controller.h"
#include "game_ui/tool_icon_button.h"
#include "scenes/common/buttons.h"

namespace quillomar::decorate_fixture {

// The distance between the centres of two neighbouring tiles, and also the height of a row.
constexpr float kIconPitch = 112;

/// A row of tiles named "0", "1" and so on.
inline void AddRow(Ref<Object> parent, std::string name, const std::vector<std::string>& pictures,
                   Vec2 position = {}) {
  const Ref<Object> row = AddGroup(parent, std::move(name), {position, 0});
  const float width = kIconPitch * static_cast<float>(pictures.size());
  row->sizeDelta = {width, kIconPitch};
  for (const std::string& picture : pictures) {
    // Read before the tile is added, so it counts the tiles already there and gives the first one
    // 0.
    const int index = row->childCount();
    // Centres the row on its parent. Five tiles make a width of 560, with the first at 0.5 * 112 -
    // 280 = -224 and the last at 224.
    const Vec2 place{(static_cast<float>(index) + 0.5f) * kIconPitch - width / 2, 0};
    const Ref<Object> tile = AddButton(row, std::to_string(index), "ui/tile", place)->object();
    tile->Add<ToolIconButton>();
    const Ref<Image> icon = AddOrnament(tile, "Icon", picture);
    icon->object()->sizeDelta = {84, 84};
    icon->preserveAspect = true;
  }
}

// The pictures count from 1 but the tiles from 0, so tile "0" shows picture 1.
inline std::vector<std::string> Five(const std::string& prefix) {
  return {prefix + "1", prefix + "2", prefix + "3", prefix + "4", prefix + "5"};
}

/// A cake, 4.5 x 3.3 world units, a little above the middle of the stage.
inline Ref<BaseDecorateItem> AddItem(Ref<Object> content) {
  const Ref<Object> item = AddGroup(content, "Item", {0, 100, -10});
  // The children and the collider are measured in world units; the scale turns 4.5 x 3.3 into 450
  // x 330 units of the popup.
  item->localScale = Vec3(100);
  item->layer = LayerNamed("UI");
  item->Add<BoxCollider>(Vec2(4.5f, 3.3f));
  AddSprite(item, "BaseDisplay", "cake/round_1")->sortingLayer = "UI";
  item->Find("BaseDisplay")->localScale = Vec3(1.5f);
  // The pattern starts without a picture. Pattern and paint are set apart from the base by 0.01 in
  // depth each, and all three share one sorting layer.
  AddSprite(item, "Pattern", "", {0, 0, -0.01f})->sortingLayer = "UI";
  const auto painter = AddGroup(item, "Paint", {0, 0, -0.02f})->Add<RenderTexturePainter>();
  painter->paintType = PaintType::DrawLine;
  painter->brushScale = 8;
  painter->isAutoInit = true;
  painter->SetSortingLayerName("UI");
  AddGroup(item, "StickerContainer");
  // Comes last, when the display, pattern, paint and sticker container it works with are in place.
  return item->Add<BaseDecorateItem>();
}

/// Its background is tinted by the material, and it has no picture paths.
inline Ref<BaseDecoratePopupController> Build() {
  const Ref<Object> root = AddStretched({}, "CakePopup");
  const auto popup = root->Add<BaseDecoratePopupController>();
  popup->mask = AddVeil(root, "Mask");
  const Ref<Object> content = popup->container = AddGroup(root, "Content");
  AddPanel(content, "Panel", "ui/panel", 56, {620, 820});
  AddButton(content, "CloseBtn", "ui/button_yes", {250, 370});
  AddOrnament(content, "HandUITip", "ui/hand", {200, -110})->object()->SetActive(false);

  popup->colorMat = Material::Create(Shader::Hsv);
  // The display and the controller hold the same material, so a change made through `colorMat`
  // shows on the cake.
  AddItem(content)->object()->Find("BaseDisplay")->Get<SpriteRenderer>()->material =
      popup->colorMat;

  const Ref<Object> bottom = AddGroup(content, "BottomUI", {0, -200, 0});
  // The innermost call runs first, which nests them as ScrollBar, Viewport, Content.
  AddGroup(AddGroup(AddGroup(bottom, "ScrollBar"), "Viewport"), "Content");
  // The order is that of the tools: pencils, colours, patterns, stickers, clear all. The first
  // four match the rows of icons below.
  AddRow(bottom, "FirstBar",
         {"kitchen/bottle_1", "kitchen/drop_1", "cake/border_1", "ui/star", "ui/icon_remove"},
         {0, -120});
  const Ref<Object> groups = AddGroup(content, "SecondIcons");
  AddRow(groups, "PencilIcons", Five("kitchen/bottle_"));
  AddRow(groups, "ColorIcons", Five("kitchen/drop_"));
  AddRow(groups, "PatternIcons", Five("cake/border_"));
  AddRow(groups, "StickerIcons", Five("icons/decorate_"));
  return popup;
}

}  // namespace quillomar::decorate_fixture
