/*
 * Puts a device check in front of the internal adapter, so that game code can call it on every
 * platform. The check must come before the adapter is used, since reaching its Java object throws
 * off the device. Nothing is stored here; each call goes through to the one shared adapter.
 */
#pragma once

#include "sdk_bridge/adapters/tovik_internal_adapter.h"

namespace quillomar {

/// The device's dialogs, mail and storage. Off the device it does nothing, and answers false, 0
/// or nothing.
class InternalSDKManagerScript {
 public:
  void setReceiverNameForInternal(const std::string& name) {
    if (android::onDevice()) adapter().setReceiverName(name);
  }
  void makeToast(const std::string& message) {
    if (android::onDevice()) adapter().makeToast(message);
  }
  void popAlertDialog(const std::string& message) {
    if (android::onDevice()) adapter().popAlertDialog(message);
  }
  // The && stops before the adapter off the device, so false can mean either no network or no
  // device.
  bool checkNetworkAvailable() { return android::onDevice() && adapter().checkNetworkAvailable(); }
  bool isTablet() { return android::onDevice() && adapter().isTablet(); }
  // Off the device this is 0, so a caller must not divide by it unchecked.
  float densityScale() { return android::onDevice() ? adapter().densityScale() : 0; }
  void showMoreGames() {
    if (android::onDevice()) adapter().showMoreGames();
  }
  void doNewsBlast() {
    if (android::onDevice()) adapter().doNewsBlast();
  }
  void refreshDCIM(const std::string& sFileDir) {
    if (android::onDevice()) adapter().refreshDCIM(sFileDir);
  }
  // An empty result stands for no device as well as for a device without external storage.
  std::optional<std::string> getSDCardPath() {
    return android::onDevice() ? adapter().getSdcardPath() : std::nullopt;
  }
  int listAssetFiles(const std::string& path) {
    return android::onDevice() ? adapter().listAssetFiles(path) : 0;
  }
  // The view carries its own length, so the separate one is not read. The adapter takes the folder
  // first and the bytes second, and the file name it returns is not passed on.
  void saveToAlbum(std::string_view imageBytes, std::size_t /*dataLength*/,
                   const std::string& dir) {
    if (android::onDevice()) adapter().saveImageToAlbum(dir, imageBytes);
  }
  void rateUs() {
    if (android::onDevice()) adapter().rateUs();
  }
  void sendEmail(const std::string& subject, const std::string& body) {
    if (android::onDevice()) adapter().sendEmail(subject, body);
  }
  void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                           const std::string& fileName) {
    if (android::onDevice()) adapter().sendEmailAndFilePic(subject, message, fileName);
  }
  void endSession() {
    if (android::onDevice()) adapter().endSession();
  }

 private:
  static TovikInternalAdapter& adapter() { return TovikInternalAdapter::getInstance(); }
};

}  // namespace quillomar
