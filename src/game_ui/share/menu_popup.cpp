/*
 * Runs the picture popup from preloading to closing, and takes its photo. bgUrl must be set before
 * OpenSequence queues it, and OnStart then looks the sprite up under the same path. Close and
 * OnClickClose are two ways out, and each checks that the other has not begun, so only one of them
 * takes the popup down. A tap on the camera button starts ScreenShot, which ends with the request
 * to save into the album.
 */
#include "game_ui/share/menu_popup.h"

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "game_ui/capture/photograph.h"
#include "game_ui/capture/screen_capture_rect.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/event_names.h"
#include "shell/unlock_manager.h"

namespace quillomar {

Ref<MenuPopup> MenuPopup::ShowMenu(std::string bgurl) {
  const Ref<MenuPopup> popup = Show<MenuPopup>("MenuPopup");
  popup->bgUrl = std::move(bgurl);
  return popup;
}

Routine MenuPopup::OpenSequence() {
  // There is no co_await here, so this runs at the call itself, before the base routine is made.
  preLoadTextures.push_back({.path = bgUrl, .folder = PreloadAsset::Folder::Resources});
  // The base sequence sends the pause.
  bus::Dispatch(events::EVENT_POPUP);
  return BasePopUp::OpenSequence();
}

void MenuPopup::OnStart() {
  const auto loaded = loadedSprite.find(bgUrl);
  // A picture that is not among the loaded ones leaves the renderer's own sprite in place.
  if (loaded != loadedSprite.end()) bg->Get<SpriteRenderer>()->sprite = loaded->second;
  BasePopUp::OnStart();
}

void MenuPopup::OnShow() {
  BasePopUp::OnShow();
  AudioManager::Instance()->PlayMusic(sound, 1, false, false);
}

void MenuPopup::Close() {
  // Once the close button has disabled it, it is on its way out and will send its own resume.
  if (enabled()) BasePopUp::Close();
  // Outside the check, so the music stops even when Dismiss is already under way.
  AudioManager::Instance()->StopMusicByPath(sound);
}

void MenuPopup::OnClickClose() {
  if (!isClosing()) Dismiss(this, container, mask, Ease::InBack);
}

void MenuPopup::ReleaseLoaded() {
  m_bytes.clear();
  BasePopUp::ReleaseLoaded();
}

void MenuPopup::OnClickDown() {
  if (!enabled()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_camera");
  OnClickDownloadEvent.Raise();
  StartRoutine(ScreenShot());
}

Routine MenuPopup::ScreenShot() {
  m_rect = Rect::Between({0, 0}, screen::size());
  // Without the clearing, a second shot would add bg again on top of the first.
  screenCaptureRect->ClearAllCaptureTarget();
  screenCaptureRect->AddCaptureTarget(bg);
  const TexturePtr picture = screenCaptureRect->Capture();
  co_await EndOfFrame();
  object()->localScale = Vec3(1);
  photograph::Flash();
  co_await Seconds(0.2f);
  // Has to precede SaveToAlbum, which sends m_bytes. Encoding and writing hold up the frame, so
  // they come after the flash has started.
  Keep(*picture);
  co_await Seconds(0.1f);
  SaveToAlbum(this, "Pavrel", [] { log::Debug("=====> OnPermissionAction"); });
  log::Debug("=====> RequestPermission");
}

TexturePtr MenuPopup::Capture() const { return photograph::OfScreen(m_rect); }

void MenuPopup::OnClickFB() {
  if (CanShare(*this)) sharing().ShareToFacebook("", m_tempPath);
}

void MenuPopup::OnClickTwitter() {
  if (!CanShare(*this)) return;
  sharing().ShareToTwitter("content " + UnlockManager::downloadLink, m_tempPath);
}

void MenuPopup::OnClickEmail() {
  if (!CanShare(*this)) return;
  sharing().ShareToEmail("title", " content " + UnlockManager::downloadLink, m_tempPath);
}

}  // namespace quillomar
