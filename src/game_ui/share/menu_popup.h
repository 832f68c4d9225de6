#pragma once

#include <string>

#include "game_ui/share/kept_photo.h"
#include "shell/popups/base_pop_up.h"

namespace quillomar {

class ScreenCaptureRect;

/// Shows a picture with music of its own, and lets the child photograph it, save it and share it.
class MenuPopup : public BasePopUp, public KeptPhoto {
 public:
  /// `bgurl` is the picture's resource path.
  static Ref<MenuPopup> ShowMenu(std::string bgurl);

  /// Carries a sprite renderer, and is all that the photo shows.
  Ref<Object> bg;
  std::string bgUrl;
  std::string sound;
  Ref<ScreenCaptureRect> screenCaptureRect;
  Event<> OnClickDownloadEvent;
  /// A template may set it; the photo is framed by `screenCaptureRect` alone.
  Ref<Object> m_camereZone;

  /// Takes the photo and saves it into the album.
  void OnClickDown();
  // These do nothing before there is a photo.
  void OnClickFB();
  void OnClickTwitter();
  void OnClickEmail();
  /// Quicker than Close, and lets the music play to its end.
  void OnClickClose();
  /// The screen as it is now.
  TexturePtr Capture() const;

  Routine OpenSequence() override;
  void OnStart() override;
  void OnShow() override;
  void Close() override;
  void ReleaseLoaded() override;

  void Enabled() override { ListenForResults(this, "Saved succesfully."); }
  void Disabled() override { StopListening(this); }

 private:
  Routine ScreenShot();

  Rect m_rect;
};

}  // namespace quillomar
