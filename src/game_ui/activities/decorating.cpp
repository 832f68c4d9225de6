// What the decoration popup's pen, colours, patterns and stickers do to its item.

#include <array>

#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "game_ui/activities/base_decorate_popup_controller.h"
#include "game_ui/activities/hsv.h"
#include "game_ui/activities/topping.h"
#include "game_ui/display/display_objects.h"
#include "shell/audio/audio_manager.h"
#include "shell/pages/game_page_manager.h"
#include "shell/popups/confirm_pop_up_controller.h"
#include "shell/resources/sprite_loader.h"

namespace quillomar {
namespace {

// Looked up by the icon's index with `at`, which throws past 14, so there may be no more than
// fifteen pen icons.
constexpr std::array<std::uint32_t, 15> penColors{
    0x49c531, 0x09fff3, 0x4a4a4a, 0xe1e1e1, 0x855242, 0x794386, 0x303999, 0xf6de00,
    0xf68b00, 0xf63500, 0xff53b9, 0xf453ff, 0xa453ff, 0x5360ff, 0x53b5ff,
};

// clang-format off
constexpr std::array<HSV, 15> _hsvs{{
    {0, 0, 1},   {125, 0.38f, 1}, {0, 0, 0.34f},   {173, 2.16f, 0.63f}, {329, 1.08f, 1},
    {254, 2, 1}, {196, 1, 1},     {217, 0.69f, 1}, {176, 1, 1},         {152, 1, 1},
    {118, 1, 1}, {88, 1, 1},      {47, 1, 1},      {6, 1, 1},           {0, 1, 1},
}};
// clang-format on

constexpr int kNoPattern = -1;
// Counted as children of the sticker container, so nothing else should be put in there.
constexpr int kMostStickers = 20;
constexpr std::string_view kItemLayer = "UI";
constexpr Topping::Rules kSticker{.area = kItemLayer,
                                  .scale = 0.8f,
                                  .fate = Topping::WhenDroppedOutside::Vanish,
                                  .vanishSeconds = 0.8f};

void Praise() { GamePageManager::gamePageInstance->PlayRandomSound(); }

}  // namespace

// While the pencils are shown, each tick either draws or ends the stroke. Letting go, leaving the
// item's colliders or opening the question all end it, so coming back onto the item with the
// finger still down starts a new stroke.
void BaseDecoratePopupController::Tick() {
  if (!pencilIcons->activeSelf()) return;
  // Two spaces are in use: the hit test takes the world point, while the painter is given the
  // screen position.
  const Vec2 pointer = input::pointerPosition();
  const Vec2 point = Camera::main()->ScreenToWorld(pointer);
  if (input::pointerHeld() && !m_isAsking &&
      !physics::OverlapPoint(point, {MaskOf(kItemLayer)}).empty()) {
    baseDecorateItem->mainPaint->Drawing(pointer);
  } else {
    baseDecorateItem->mainPaint->EndDraw();
  }
}

void BaseDecoratePopupController::ChangePenColor(Ref<Object> icon) {
  ChangePenColor(DisplayObjects::GetIndexInParent(icon), true);
}

void BaseDecoratePopupController::ChangePenColor(int index, bool sound) {
  // Choosing a colour also puts the painter in line mode, so the silent default choice at the
  // start makes the pen ready for use.
  baseDecorateItem->mainPaint->paintType = PaintType::DrawLine;
  baseDecorateItem->mainPaint->penColor = Color::Hex(penColors.at(index));
  if (sound) Praise();
}

void BaseDecoratePopupController::ChangeBgColor(Ref<Object> icon) {
  ChangeBgColor(DisplayObjects::GetIndexInParent(icon), true);
}

// The first source that is set wins: a numbered picture, then the item's slot, then the tint of
// `colorMat`. For index 14 that is the picture numbered 14, the slot's display 14, or hue 0 with
// saturation and value 1. With none of them set, only the praise is left.
void BaseDecoratePopupController::ChangeBgColor(int index, bool sound) {
  if (!baseColorPath.empty()) {
    LoadNumbered(baseColorPath, index, baseDecorateItem->baseDisplay);
  } else if (baseDecorateItem->colorSlot) {
    baseDecorateItem->colorSlot->SetDisplayIndex(index);
  } else if (colorMat) {
    const HSV& tint = _hsvs.at(index);
    colorMat->SetFloat("_Hue", tint.h);
    colorMat->SetFloat("_Saturation", tint.s);
    colorMat->SetFloat("_Value", tint.v);
  }
  if (sound) Praise();
}

void BaseDecoratePopupController::ChangePattern(Ref<Object> icon) {
  ChangePattern(DisplayObjects::GetIndexInParent(icon), true);
}

// Picking icon 0 loads the picture numbered 1. For -1 the path branch empties the sprite instead
// of loading, while the slot is handed the -1 itself; both then return before the praise, as
// nothing was laid on.
void BaseDecoratePopupController::ChangePattern(int index, bool sound) {
  if (!patternPath.empty()) {
    if (index == kNoPattern) return baseDecorateItem->pattern->sprite.reset();
    LoadNumbered(patternPath, index + 1, baseDecorateItem->pattern);
  } else if (baseDecorateItem->patternSlot) {
    baseDecorateItem->patternSlot->SetDisplayIndex(index);
    if (index == kNoPattern) return;
  }
  if (sound) Praise();
}

void BaseDecoratePopupController::AddSticker(Ref<Object> icon) {
  const Ref<Object> stickers = baseDecorateItem->stickerContainer;
  // With 19 stickers down the twentieth still goes on; the next one only gets the error sound.
  if (stickers->childCount() >= kMostStickers) {
    AudioManager::Instance()->PlaySoundEffect("UI/Error", 1, 0.2f);
    return;
  }
  // A sticker counts double towards the next word of praise.
  Praise();
  Praise();

  const SpritePtr picture = icon->Find("Icon")->Get<Image>()->sprite;
  const auto sticker = Topping::MakeSticker(stickers, picture, {0, 1, -0.2f}, kSticker);
  if (stickerPath.empty()) return;
  // It has nothing to show, or to be held by, until its own picture has come.
  sticker->sprite = nullptr;
  // Run by the loader, by which time the sticker may have been destroyed, hence the first check.
  // Without a sprite the grip gets size 0, so that an invisible sticker cannot be caught.
  const Callback fitGrip = [sticker] {
    if (!sticker) return;
    const Vec2 size = sticker->sprite ? sticker->sprite->size() : Vec2(0);
    sticker->object()->Get<BoxCollider>()->size = size;
  };
  LoadNumbered(stickerPath, DisplayObjects::GetIndexInParent(icon), sticker, fitGrip);
}

void BaseDecoratePopupController::ClearAll() {
  const Ref<ConfirmPopUpController> dialog = ConfirmPopUpController::CreateAlert();
  dialog->txtInfo->fontSize += 5;
  // Set before the refresh, which reads it to turn the grips off. Tick reads it as well and stops
  // drawing.
  m_isAsking = true;
  RefreshStickerGrips();
  // Either answer gives the pen and the grips back first; only a yes goes on to reset the choices,
  // wipe the drawing and remove the stickers.
  dialog->OnCallBack.Add(this, [this](bool yes) {
    m_isAsking = false;
    RefreshStickerGrips();
    if (!yes) return;
    ChooseDefaults();
    baseDecorateItem->mainPaint->ClearCanvas();
    for (const Ref<Object>& sticker : baseDecorateItem->stickerContainer->children()) {
      Destroy(sticker);
    }
  });
  dialog->Show("Delete it?");
}

// Used at the start and after clearing. The choices are silent, as no child made them and up to
// three sounds would otherwise start at once.
void BaseDecoratePopupController::ChooseDefaults() {
  ChangeBgColor(defaultBgColorIndex, false);
  ChangePenColor(defaultPenColorIndex, false);
  ChangePattern(defaultPatternIndex, false);
}

// The path is a plain prefix, with no separator or padding added: "bg_" and 3 give "bg_3.png". The
// loading runs as a routine, so callers must not count on the picture being there on return; what
// depends on it belongs in `onLoaded`.
void BaseDecoratePopupController::LoadNumbered(const std::string& path, int number,
                                               Ref<SpriteRenderer> renderer, Callback onLoaded) {
  StartRoutine(SpriteLoader::LoadTexture(SpriteLoader::ResourceType::StreamingAssets,
                                         path + std::to_string(number) + ".png", renderer->object(),
                                         std::move(onLoaded)));
}

}  // namespace quillomar
