// What a tool looks like: its pictures, tips and animations.

#include "engine/core/screen.h"
#include "engine/tween/tweens.h"
#include "tools/base_tool.h"

namespace quillomar {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kTurnSeconds = 0.25f;
constexpr float kHopSeconds = 0.1f;

void Show(Ref<Object> object, bool shown) {
  if (object) object->SetActive(shown);
}

void PutOn(Ref<Image> image, SpritePtr sprite) {
  if (!image) return;
  image->sprite = std::move(sprite);
  image->SetNativeSize();
}

}  // namespace

// Records the look that the animations start from and return to. It has to run before anything
// moves, mirrors or replaces the picture, which is why Started calls it first.
void BaseTool::NoteIdleLook() {
  if (!tool_default_Image) return;
  const Ref<Object> icon = tool_default_Image->object();
  m_cacheDefaultPos = icon->anchoredPosition();
  m_cacheToolScale = icon->localScale;
  m_cacheDefaultRotate = icon->localEulerAngles();
  m_tool_default_sprite = tool_default_Image->sprite;
}

void BaseTool::ShowDefaultSprite() { PutOn(tool_default_Image, m_tool_default_sprite); }

void BaseTool::ShowInUse(bool inUse) {
  // Without a used sprite the picture is left alone, so one that was set elsewhere survives.
  if (tool_used_sprite) PutOn(tool_default_Image, inUse ? tool_used_sprite : m_tool_default_sprite);
  FadeBottom(inUse ? 0 : 1);
  Show(tool_default_go, !inUse);
  Show(tool_use_go, inUse);
}

void BaseTool::ShowTips(bool shown) {
  Show(draggingTip, shown);
  for (const Ref<Object>& tip : _draggingTips) Show(tip, shown);
}

void BaseTool::FadeBottom(float alpha) {
  if (!tool_bottom_img) return;
  // Two fades at once would pull against each other. This also ends the blinking of PlayJumpAnim,
  // which belongs to the same image.
  tween::Stop(tool_bottom_img);
  tween::Fade(tool_bottom_img, alpha, kSettleSeconds);
}

void BaseTool::FlipTool(const PointerEvent& event) {
  if (!canEdgeFlip || !tool_default_Image) return;
  const bool atLeft = event.position.x < edgeDistance;
  const bool atRight = event.position.x > screen::size().x - edgeDistance;
  // Between the edges the last direction stays. With a distance of 20 on a width of 1000, x = 10
  // mirrors, x = 990 restores and x = 500 changes nothing.
  if (!atLeft && !atRight) return;
  for (const Ref<Object>& part : {tool_default_Image->object(), tool_default_go, tool_use_go}) {
    // Worked out from the remembered scale, not the present one, so repeated moves at one edge do
    // not flip it back and forth.
    if (part) part->localScale = m_cacheToolScale * Vec3(atLeft ? -1 : 1, 1, 1);
  }
}

void BaseTool::PlayJumpAnim() {
  if (!tool_default_Image) return;
  // The references are held by value because the last call comes when the hops are over, and each
  // is tested again then.
  const auto enable = [self = Ref<BaseTool>(this), drag = drager()](bool enabled) {
    if (drag) drag->SetEnabled(enabled);
    if (self) self->SetEnabled(enabled);
  };
  enable(false);

  // The hops belong to the tool, so that stopping the icon's tweens cannot leave it disabled.
  const Sequence hops(this);
  // A jumpHeight of 25 gives 25, 0, 12.5 and 0 above the resting place, 0.4 seconds in all. The
  // heights count from the remembered position, so the icon lands where it belongs.
  for (const float height : {jumpHeight, 0.f, jumpHeight * 0.5f, 0.f}) {
    hops.Append(
        tween::AnchoredMoveY(tool_default_Image, m_cacheDefaultPos.y + height, kHopSeconds));
  }
  hops.OnComplete([enable] { enable(true); });

  if (!tool_bottom_img) return;
  const Sequence blinks(tool_bottom_img);
  // Four steps of the same length keep the blinking in time with the hops.
  for (const float alpha : {0.2f, 1.f, 0.2f, 1.f}) {
    blinks.Append(tween::Fade(tool_bottom_img, alpha, kHopSeconds));
  }
}

void BaseTool::PlayRotateAnim() {
  FadeBottom(0);
  if (!tool_default_Image) return;
  const Ref<Object> icon = tool_default_Image->object();
  tween::Stop(icon);
  tween::AnchoredMoveY(icon, m_cacheDefaultPos.y + jumpHeight, kSettleSeconds);
  // With 15 degrees, a quarter second leads to 15, then each half second swings between 15 and
  // -15. The swing has no end of its own and runs until the icon's tweens are stopped.
  tween::LocalRotate(icon, {0, 0, rotateAngle}, kTurnSeconds).OnComplete([icon, to = -rotateAngle] {
    tween::LocalRotate(icon, {0, 0, to}, 0.5f).Eased(Ease::Linear).Loops(kForever, Loop::Yoyo);
  });
}

// Ends the endless swing before the way back begins, since both would turn the same icon.
// Restoring the scale also undoes a mirroring by FlipTool.
void BaseTool::ResetAnim() {
  FadeBottom(1);
  if (!tool_default_Image) return;
  const Ref<Object> icon = tool_default_Image->object();
  tween::Stop(icon);
  tween::AnchoredMove(icon, m_cacheDefaultPos, kSettleSeconds);
  tween::LocalRotate(icon, m_cacheDefaultRotate, kTurnSeconds);
  tween::Scale(icon, m_cacheToolScale, kSettleSeconds);
}

}  // namespace quillomar
