#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/texture.h"
#include "engine/tween/ease.h"
#include "engine/ui/graphic.h"

namespace quillomar {

class PluginManager;
class ShareControllerScript;

/// What the share and menu popups have in common: a photo kept as a file, its way into the album,
/// and the alerts that say how saving and sharing went.
class KeptPhoto {
 public:
  /// Writes the photo to the data folder, over the last one, and answers the path. Nothing without
  /// a photo or when the write fails.
  std::optional<std::string> SaveToLocal() const;

 protected:
  static ShareControllerScript& sharing();

  /// Encodes and writes it.
  void Keep(const Texture& photo);
  /// Asks for the storage permission first. An answer that finds `popup` gone does nothing.
  void SaveToAlbum(Ref<Component> popup, std::string album, Callback onAnswer = nullptr);
  bool CanShare(const Component& popup) const { return popup.enabled() && !m_tempPath.empty(); }

  void ListenForResults(Ref<Component> popup, std::string savedText);
  void StopListening(Ref<Component> popup);
  /// Disables the popup, shrinks its body, lifts the dimming, resumes the game and destroys it.
  static void Dismiss(Ref<Component> popup, Ref<Object> container, Ref<Graphic> mask, Ease ease);

  /// JPEG.
  std::string m_bytes;
  /// Empty until the photo has been written.
  std::string m_tempPath;

 private:
  Ref<PluginManager> m_plugins;
};

}  // namespace quillomar
