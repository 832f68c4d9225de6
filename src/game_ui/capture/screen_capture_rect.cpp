/*
 * Isolates the targets by layer for the length of one render. Capture records the layers, moves
 * the targets to "ScreenShot", renders the part given by Frame, restores the layers and lets
 * HandOut pass the picture on. CaculateTransparentPercent goes through the same path, so each
 * measurement also updates the receivers.
 */
#include "game_ui/capture/screen_capture_rect.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game_ui/capture/photograph.h"
#include "shell/screen/native2d_screen_util.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {
namespace {

constexpr float kPixelsPerUnit = 100;

int CountVisible(const Pixels& pixels) {
  int count = 0;
  // Pixels are four bytes with alpha last, so this visits bytes 3, 7, 11 and so on. Any alpha
  // above zero counts as visible.
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) {
    count += pixels.rgba[alpha] > 0;
  }
  return count;
}

void RecordLayers(Ref<Object> target, std::vector<std::pair<Ref<Object>, int>>& layers) {
  layers.emplace_back(target, target->layer);
  for (const Ref<Object>& child : target->children()) RecordLayers(child, layers);
}

}  // namespace

void ScreenCaptureRect::Started() {
  // An empty `captureList` leaves alone the targets that were added before the start.
  if (!captureList.empty()) _captureList = captureList;
}

void ScreenCaptureRect::ClearAllCaptureTarget() {
  scaleOnce = false;
  _captureList.clear();
}

void ScreenCaptureRect::setLayer(Ref<Object> target, int layer) {
  target->layer = layer;
  for (const Ref<Object>& child : target->children()) setLayer(child, layer);
}

TexturePtr ScreenCaptureRect::Capture() {
  if (_captureList.empty()) return nullptr;
  // All are recorded before any is changed, because one target may lie within another.
  _captureListLayer.clear();
  for (const Ref<Object>& target : _captureList) RecordLayers(target, _captureListLayer);
  for (const Ref<Object>& target : _captureList) setLayer(target, LayerNamed("ScreenShot"));
  const TexturePtr picture = CaptureCamera(renderCamera, Frame());
  // A target nested in another is recorded twice, both times with its original layer, so restoring
  // it twice does no harm.
  for (const auto& [target, layer] : _captureListLayer) target->layer = layer;
  HandOut(picture);
  return picture;
}

TexturePtr ScreenCaptureRect::Capture(Rect rect) const { return photograph::OfScreen(rect); }

TexturePtr ScreenCaptureRect::CaptureCamera(Ref<Camera> camera, Rect rect) const {
  // Rendered at screen size so that the screen coordinates from Frame fit the picture without
  // conversion.
  return Texture::FromPixels(photograph::Render(*camera, screen::size()).Cropped(rect));
}

Rect ScreenCaptureRect::Frame() const {
  if (m_camereZone && m_camereZone->activeSelf()) {
    return photograph::ZoneOnScreen(m_camereZone, *renderCamera);
  }
  const Vec2 center = renderCamera->WorldToScreen(object()->position());
  // The default size of 0.5 units gives a square of 50 by 50 pixels.
  return Rect::Around(center + captureOffset, captureSize * kPixelsPerUnit);
}

void ScreenCaptureRect::HandOut(const TexturePtr& picture) {
  // Reads the old flag and sets it in one step, so the scaling below is applied once and later
  // pictures multiply by 1.
  const bool first = !std::exchange(scaleOnce, true);
  const Vec2 world{Native2dScreenUtil::GetScreenWidth(), Native2dScreenUtil::GetScreenHeight()};
  // The ratio of the screen's world size, at 100 pixels a unit, to its real pixels. A world width
  // of 10 on a screen 2000 pixels wide gives 1000 / 2000, so receivers shrink to half in x.
  const Vec3 toTrueSize = first ? Vec3(world * kPixelsPerUnit / screen::size(), 1) : Vec3(1);

  const auto show = [&](Ref<SpriteRenderer> renderer) {
    if (!renderer) return;
    renderer->sprite = Sprite::Whole(picture);
    renderer->object()->localScale *= toTrueSize;
  };
  const auto paint = [&](Ref<RenderTexturePainter> painter) {
    if (!painter) return;
    painter->SetSourceTexture(picture);
    painter->object()->localScale *= toTrueSize;
  };
  show(outPutSprite);
  paint(outPutPainter);
  if (!first) return;
  for (const auto& renderer : outPutSprites) show(renderer);
  for (const auto& painter : outPutPainters) paint(painter);
}

float ScreenCaptureRect::CaculateTransparentPercent(const std::string& key) {
  const TexturePtr picture = Capture();
  const int count = picture ? CountVisible(picture->ReadPixels()) : 0;
  // emplace keeps an existing entry, so the first count for a key stays the reference. With 400
  // visible pixels at first and 100 now, the result is 0.25.
  const int firstCount = _alphaDic.emplace(key, count).first->second;
  log::Debug("alphaCount: " + std::to_string(count));
  return firstCount == 0 ? 1 : static_cast<float>(count) / static_cast<float>(firstCount);
}

}  // namespace quillomar
