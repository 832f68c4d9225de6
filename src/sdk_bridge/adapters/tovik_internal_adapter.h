#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "sdk_bridge/android/android_helper.h"

namespace quillomar {

/// The calls to the Android side's internal manager: dialogs, mail, rating and storage.
class TovikInternalAdapter {
 public:
  static TovikInternalAdapter& getInstance() {
    static TovikInternalAdapter _instance;
    return _instance;
  }

  void setReceiverName(const std::string& name) { target().Call("setReceiverObjectName", {name}); }
  void doNewsBlast() { target().Call("doNewsBlast"); }
  void cancelShowNewsBlast() {}
  void rateUs() { target().Call("rateUs"); }
  void dissmissRateUs() { target().Call("dissmissRateUs"); }
  bool isRated() { return target().Ask<bool>("isRate"); }
  void openUrl(const std::string& url) { target().Call("openUrl", {url}); }
  void popAlertDialog(const std::string& message) { target().Call("popAlertDialog", {message}); }
  void makeToast(const std::string& message) { target().Call("makeToast", {message}); }
  void showMoreGames() { target().Call("showMoreGame"); }
  bool checkNetworkAvailable() { return target().Ask<bool>("checkNetworkAvailable"); }
  bool isTablet() { return target().Ask<bool>("isTablet"); }
  float densityScale() { return target().Ask<float>("densityScale"); }
  void endSession() { target().Call("endSession"); }
  int listAssetFiles(const std::string& path) {
    return target().Ask<int>("listAssetFiles", {path});
  }
  void refreshDCIM(const std::string& filePath) { target().Call("refreshDCIM", {filePath}); }
  void sendEmail(const std::string& subject, const std::string& message) {
    target().Call("sendMailByIntent", {subject, message});
  }
  void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                           const std::string& imageFilePath) {
    target().Call("sendEmailAndFilePic", {subject, message, imageFilePath});
  }

  /// The root of the external storage, if the device has any.
  std::optional<std::string> getSdcardPath();
  /// Writes `data` as it is into the album `dir`, named after the time of day, and returns the
  /// file. Nothing when there are no bytes, there is no storage, or the writing fails.
  std::optional<std::string> saveImageToAlbum(const std::string& dir, std::string_view data);
  /// The whole screen, opaque.
  TexturePtr getTexture2D();

 private:
  static android::JavaObject& target() { return AndroidHelper::getInternalAndroidObject(); }
};

}  // namespace quillomar
