/*
 * Takes a photo as soon as the popup starts, then offers to save or share it. TakePhoto moves the
 * UI and the popup itself out of view, grabs the rectangle, puts everything back and calls Keep
 * last. Until then m_bytes and m_tempPath are empty, and the save and share buttons test them, so
 * an early tap has no effect.
 */
#include "game_ui/share/share_pop_up.h"

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "engine/ui/layout.h"
#include "game_ui/capture/photograph.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/event_names.h"
#include "shell/unlock_manager.h"

namespace quillomar {

Routine SharePopUp::TakePhoto() {
  bus::Dispatch(events::EVENT_PAUSE);
  bus::Dispatch(events::EVENT_POPUP);
  m_rect = Rect::Between({0, 0}, screen::size());
  m_camereZone = scene::FindWithTag("CameraZone");
  if (m_camereZone) {
    // On a 1920 by 1080 screen, a zone from x 200 to 2100 over the full height gives 1720 by 1080.
    m_rect = m_rect.Intersection(photograph::ZoneOnScreen(m_camereZone, *Camera::main()));
  }

  const Ref<Canvas> canvas = photograph::SceneCanvas();
  const Ref<AspectFitter> fitter = pic->object()->Get<AspectFitter>();
  fitter->aspectRatio = m_rect.width / m_rect.height;
  object()->localScale = Vec3(0);
  pic->object()->sizeDelta = canvas->object()->size();
  photograph::PushAway(canvas);
  // The first wait ends the frame in which the UI was moved; the second covers a whole frame drawn
  // without it.
  co_await EndOfFrame();
  co_await EndOfFrame();
  const TexturePtr photo = Capture();
  co_await EndOfFrame();

  object()->localScale = Vec3(1);
  photograph::BringBack(canvas);
  photograph::Flash();
  co_await Seconds(0.1f);
  pic->texture = photo;
  // Adds to the size the frame already has, so it must run only once per popup.
  photoIn->sizeDelta += pic->object()->size();
  co_await Seconds(0.1f);
  Keep(*photo);
}

TexturePtr SharePopUp::Capture() const { return photograph::OfScreen(m_rect); }

void SharePopUp::OnClickDown() {
  // Tests the bytes rather than the path: the album works even when the file could not be written.
  if (!enabled() || m_bytes.empty()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  SaveToAlbum(this, albumName);
}

void SharePopUp::OnClickFB() {
  log::Debug("m_tempPath: " + m_tempPath);
  if (CanShare(*this)) sharing().ShareToFacebook(facebookContent, m_tempPath);
}

void SharePopUp::OnClickTwitter() {
  if (!CanShare(*this)) return;
  sharing().ShareToTwitter("The Quillomar is soooo cool~~~ " + UnlockManager::downloadLink,
                           m_tempPath);
}

void SharePopUp::OnClickEmail() {
  if (!CanShare(*this)) return;
  sharing().ShareToEmail(emailTitle, emailContent + UnlockManager::downloadLink, m_tempPath);
}

void SharePopUp::OnClickIns() {
  if (CanShare(*this)) sharing().ShareToInstagram(insContent, m_tempPath);
}

void SharePopUp::OnClickClose() { Dismiss(this, container, mask, Ease::InQuad); }

void SharePopUp::Destroyed() {
  // Saving and sharing use the bytes and the file, so neither needs the texture any more.
  if (pic && pic->texture) pic->texture->Destroy();
}

}  // namespace quillomar
