/*
 * Runs the whole capture as one routine from Started. It sizes the preview, pushes the stage
 * canvas away, waits for the frame to end and renders the camera. The same texture then goes to
 * the preview and the painter, and the canvas comes back.
 */
#include "game_ui/capture/captrue.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game_ui/capture/photograph.h"
#include "tools/painting/render_texture_painter.h"

namespace quillomar {

void Captrue::Started() { StartRoutine(TakePhoto()); }

Routine Captrue::TakePhoto() {
  m_rect = {0, 0, 768, 1136};
  if (const auto fitter = pic->object()->Get<AspectFitter>()) fitter->aspectRatio = 0;
  pic->object()->sizeDelta = m_rect.size();

  const Ref<Canvas> canvas = photograph::SceneCanvas();
  photograph::PushAway(canvas);
  co_await EndOfFrame();
  const TexturePtr picture = CaptureCamera(captruCamers, m_rect);
  pic->texture = picture;
  eatPic->SetActive(true);
  const Ref<RenderTexturePainter> painter = eatPic->Get<RenderTexturePainter>();
  const glm::ivec2 canvasSize = glm::round(canvas->object()->size());
  painter->SetCanvasHeight(canvasSize.y);
  painter->SetCanvasWidth(canvasSize.x);
  painter->SetSourceTexture(picture);

  // Pairs with PushAway above; without it the canvas's photo count never returns to zero and the
  // canvas stays away.
  photograph::BringBack(canvas);
  photoIn->sizeDelta += m_rect.size();
}

TexturePtr Captrue::CaptureCamera(Ref<Camera> camera, Rect rect) const {
  // Rendering one pixel per canvas unit lets `rect` be given in canvas units.
  const Vec2 size = photograph::SceneCanvas()->object()->size();
  return Texture::FromPixels(photograph::Render(*camera, size).Cropped(rect));
}

void Captrue::Destroyed() {
  if (pic && pic->texture) pic->texture->Destroy();
  m_bytes.clear();
}

}  // namespace quillomar
