#pragma once

#include "sdk_bridge/adapters/tovik_internal_adapter.h"

namespace quillomar {

/// Shares and saves pictures. Off the device it does nothing.
class ShareControllerScript {
 public:
  void SetReceiverNameForShare(const std::string& name);

  // The Android side has one way to share, and lets the user choose the target there.
  void ShareToAll(const std::string& message, const std::string& imagePath) {
    ShareToEmail("", message, imagePath);
  }
  void ShareToFacebook(const std::string& message, const std::string& imagePath) {
    ShareToEmail("", message, imagePath);
  }
  void ShareToTwitter(const std::string& message, const std::string& imagePath) {
    ShareToEmail("", message, imagePath);
  }
  void ShareToInstagram(const std::string& message, const std::string& imagePath) {
    ShareToEmail("", message, imagePath);
  }
  void ShareToEmail(const std::string& subject, const std::string& message,
                    const std::string& imagePath) {
    if (android::onDevice()) adapter().sendEmailAndFilePic(subject, message, imagePath);
  }

  /// Writes the picture into the album `path`, tells the receiver how that went, and returns the
  /// file if there is one.
  std::optional<std::string> SaveImage(const std::string& path, std::string_view imageBytes,
                                       std::size_t length);

 private:
  static TovikInternalAdapter& adapter() { return TovikInternalAdapter::getInstance(); }

  std::string _receiverName;
};

}  // namespace quillomar
