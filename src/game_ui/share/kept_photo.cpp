/*
 * Carries a photo from texture to file and album for a popup, and reports the results. Keep fills
 * m_bytes and m_tempPath, which serve different ends: the album gets the bytes, while sharing
 * needs the path. Result handlers are registered with the popup as their owner, so StopListening
 * can remove them by that owner.
 */
#include "game_ui/share/kept_photo.h"

#include "engine/core/app.h"
#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/tween/tweens.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/event_names.h"

namespace quillomar {
namespace {

constexpr char kSaveFailed[] =
    "Fail to save. This app does not have the access to your photos or videos.";

void Alert(const std::string& text) {
  PluginManager::Instance()->internalSDk().popAlertDialog(text);
}

}  // namespace

ShareControllerScript& KeptPhoto::sharing() { return PluginManager::Instance()->sharePlugin(); }

void KeptPhoto::Keep(const Texture& photo) {
  m_bytes = photo.ReadPixels().EncodeJpeg(90);
  // A failed write leaves the path empty, which blocks sharing through CanShare; the bytes stay
  // for the album.
  m_tempPath = SaveToLocal().value_or("");
}

std::optional<std::string> KeptPhoto::SaveToLocal() const {
  if (m_bytes.empty()) return std::nullopt;
  const std::string path = app::dataFolder() / "screenshot.png";
  if (const std::error_code error = files::Write(path, m_bytes)) {
    log::Warning("cannot write " + path + ": " + error.message());
    return std::nullopt;
  }
  return path;
}

void KeptPhoto::SaveToAlbum(Ref<Component> popup, std::string album, Callback onAnswer) {
  const Ref<PluginManager> plugins = PluginManager::Instance();
  // Set before the request, so that an immediate answer finds it. It is a single slot: a newer
  // request replaces the older handler.
  plugins->OnPermissionAction = [=, this](bool granted) {
    // This object is part of the popup, so the check has to come before any use of m_bytes.
    if (!popup) return;
    if (onAnswer) onAnswer();
    if (granted) {
      sharing().SaveImage(album, m_bytes, m_bytes.size());
    } else {
      Alert(kSaveFailed);
    }
  };
  plugins->RequestPermission();
}

void KeptPhoto::ListenForResults(Ref<Component> popup, std::string savedText) {
  // Off the device m_plugins stays null, and StopListening returns at once.
  if (!android::onDevice()) return;
  m_plugins = PluginManager::Instance();
  m_plugins->OnImageSaveFailed.Add(popup, [] { Alert(kSaveFailed); });
  m_plugins->OnShareDidFailed.Add(popup,
                                  [] { Alert("Fail to share. Please check your setting."); });
  m_plugins->OnShareDidSuccessed.Add(popup, [] { Alert("Successefully shared."); });
  m_plugins->OnImageSaveSuccessed.Add(popup, [=] { Alert(savedText); });
}

void KeptPhoto::StopListening(Ref<Component> popup) {
  if (!m_plugins) return;
  m_plugins->OnImageSaveFailed.RemoveOwnedBy(popup);
  m_plugins->OnShareDidFailed.RemoveOwnedBy(popup);
  m_plugins->OnShareDidSuccessed.RemoveOwnedBy(popup);
  m_plugins->OnImageSaveSuccessed.RemoveOwnedBy(popup);
}

void KeptPhoto::Dismiss(Ref<Component> popup, Ref<Object> container, Ref<Graphic> mask, Ease ease) {
  if (!popup->enabled()) return;
  AudioManager::Instance()->PlaySoundEffect("UI/button_common");
  AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
  // The guard above reads this flag, so a second click does nothing, and CanShare refuses from
  // here on.
  popup->SetEnabled(false);
  tween::Scale(container, 0.f, 0.5f).Eased(ease);
  // The shrink ends at 0.5 s and the fade at 0.65 s, so the popup outlasts both.
  tween::Fade(mask, 0, 0.25f).Delayed(0.4f).OnComplete([=] {
    bus::Dispatch(events::EVENT_RESUME);
    Destroy(popup->object());
  });
}

}  // namespace quillomar
