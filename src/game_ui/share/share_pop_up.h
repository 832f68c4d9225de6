#pragma once

#include <string>

#include "engine/ui/image.h"
#include "game_ui/share/kept_photo.h"

namespace quillomar {

/// Photographs the play area without the UI, shows the photo in a frame and offers to save or share
/// it. The area is that of the object tagged "CameraZone", or else the whole screen.
class SharePopUp : public Component, public KeptPhoto {
 public:
  Ref<Image> mask;
  Ref<Object> container;
  /// Has an AspectFitter.
  Ref<RawImage> pic;
  /// The frame, which grows by the photo's size.
  Ref<Object> photoIn;
  std::string albumName = "DefaultAlbum";
  std::string emailTitle = "email title";
  std::string emailContent = "email content!";
  std::string facebookContent = "facebook content";
  std::string insContent = "ins content";
  std::string saveSuccessContent = "Saved succesfully.";

  /// Saves into the album. Like the share buttons, it does nothing before the photo is ready.
  void OnClickDown();
  void OnClickFB();
  void OnClickTwitter();
  void OnClickEmail();
  void OnClickIns();
  void OnClickClose();
  /// The play area as it is on screen now.
  TexturePtr Capture() const;

  void Enabled() override { ListenForResults(this, saveSuccessContent); }
  void Started() override { StartRoutine(TakePhoto()); }
  void Disabled() override { StopListening(this); }
  void Destroyed() override;

 private:
  Routine TakePhoto();

  Rect m_rect;
  Ref<Object> m_camereZone;
};

}  // namespace quillomar
