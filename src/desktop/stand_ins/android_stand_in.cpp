#include "desktop/stand_ins/android_stand_in.h"

#include <stdexcept>

#include "desktop/stand_ins/notices.h"
#include "engine/core/app.h"
#include "engine/core/scene.h"
#include "engine/core/screen.h"
#include "sdk_bridge/plugin_manager.h"

namespace quillomar::stand_ins {
namespace {

namespace fs = std::filesystem;
using android::Arguments;
using android::Value;

const std::string& TextAt(const Arguments& arguments, std::size_t place) {
  return std::get<std::string>(arguments.at(place));
}

/// In the next frame, as on a phone: never inside the call that it answers.
template <class... Args>
void Reply(const std::string& receiver, std::string message, Args... arguments) {
  app::mailbox()([=] {
    if (const Ref<Object> object = scene::Find(receiver))
      object->SendMessage(message, arguments...);
  });
}

int CountFiles(const fs::path& folder) {
  std::error_code missing;
  return static_cast<int>(std::ranges::distance(fs::directory_iterator(folder, missing)));
}

}  // namespace

Value AndroidStandIn::Methods::Call(std::string_view method, const Arguments& arguments) {
  const auto found = table.find(method);
  if (found == table.end())
    throw std::runtime_error("Android has no method " + std::string(method));
  return found->second(arguments);
}

void AndroidStandIn::Methods::Answers(std::string name, Method method) {
  table[std::move(name)] = std::move(method);
}

void AndroidStandIn::Methods::Does(std::string name, std::function<void(const Arguments&)> action) {
  Answers(std::move(name), [action](const Arguments& arguments) {
    action(arguments);
    return Value();
  });
}

void AndroidStandIn::Methods::Ignores(std::initializer_list<const char*> names) {
  for (const char* name : names) Does(name, [](const Arguments&) {});
}

AndroidStandIn::AndroidStandIn(DesktopOptions options) : m_options(std::move(options)) {
  if (m_options.ads) {
    adIds = {{AdTypeBannerAds, "banner"},
             {AdTypeInterstitialAds, "interstitial,rewarded"},
             {AdTypeRewardedAds, "video-app,video-rewarded,video-interstitial"},
             {AdTypeCrosspromoAds, "promo-app,promo-signature"}};
  }
  DefineActivities();
  DefineAdsManager();
  DefineInternalManager();
  DefinePermissions();
  Define(AndroidHelper::_analyticsManagerPkgName, "instance")
      .Ignores({"setReceiverName", "startSession", "startAllSessions", "endSession", "sendEvent",
                "sendScreenEvent"});
}

AndroidStandIn::Methods& AndroidStandIn::Define(std::string_view className,
                                                std::string_view field) {
  return m_objects[{std::string(className), std::string(field)}];
}

android::JavaObject* AndroidStandIn::FindStatic(std::string_view className,
                                                std::string_view field) {
  const auto found = m_objects.find({std::string(className), std::string(field)});
  return found == m_objects.end() ? nullptr : &found->second;
}

void AndroidStandIn::DefineActivities() {
  Define(android::kLaunchActivityClass, "actInstance").Ignores({"gameIsReady"});
  Methods& activity = Define(android::kPlayerClass, "currentActivity");
  activity.Answers("getDebugMode", [this](auto&) { return debugMode; });
  activity.Does("quitGame", [](auto&) { app::Quit(); });
}

void AndroidStandIn::DefineAdsManager() {
  Methods& ads = Define(AndroidHelper::_adsManagerPkgName, "instance");
  ads.Ignores({"setReceiverName"});
  ads.Answers("getAdid",
              [this](const Arguments& type) { return adIds[std::get<int>(type.at(0))]; });
  ads.Answers("getTestDeviceid", [this](auto&) { return testDeviceId; });
}

void AndroidStandIn::DefineInternalManager() {
  Methods& sdk = Define(AndroidHelper::_internalPkgName, "instance");
  sdk.Does("setReceiverObjectName", [this](auto& name) { m_internalReceiver = TextAt(name, 0); });
  // File managers find a new picture by themselves, and there is no session or rating page to end.
  sdk.Ignores({"refreshDCIM", "endSession", "dissmissRateUs"});

  sdk.Does("popAlertDialog", [this](auto& message) { Alert(TextAt(message, 0)); });
  sdk.Does("makeToast", [](auto& message) { ShowToast(TextAt(message, 0)); });
  sdk.Does("rateUs", [](auto&) { ShowToast("Thank you!"); });
  sdk.Answers("isRate", [](auto&) { return false; });
  sdk.Does("showMoreGame", [](auto&) { ShowToast("There are no other games here."); });
  sdk.Does("doNewsBlast", [this](auto&) { Reply(m_internalReceiver, "NBViewDidNotShow"); });
  sdk.Does("openUrl", [](auto& url) { app::OpenUrl(TextAt(url, 0)); });

  sdk.Does("sendMailByIntent", [this](auto& mail) { Mail(TextAt(mail, 0), TextAt(mail, 1), {}); });
  sdk.Does("sendEmailAndFilePic",
           [this](auto& mail) { Mail(TextAt(mail, 0), TextAt(mail, 1), TextAt(mail, 2)); });
  sdk.Answers("getSdCardPath", [this](auto&) {
    return m_options.picturesFolder.empty() ? Value() : Value(m_options.picturesFolder.string());
  });

  sdk.Answers("checkNetworkAvailable", [](auto&) { return false; });
  sdk.Answers("isTablet", [](auto&) { return screen::canvasSize().x > screen::kSmallestCanvas.x; });
  sdk.Answers("densityScale", [](auto&) { return screen::size().y / screen::canvasSize().y; });
  sdk.Answers("listAssetFiles", [](auto& path) {
    return CountFiles(app::assetsFolder() / "streaming" / TextAt(path, 0));
  });
}

void AndroidStandIn::DefinePermissions() {
  Methods& helper = Define(AndroidHelper::_permissionMangerPkgName, "instance");
  helper.Does("setReceiverObjectName",
              [this](auto& name) { m_permissionReceiver = TextAt(name, 0); });
  helper.Does("requestRuntimePermissionsForGame", [this](const Arguments& request) {
    // The storage is the user's own. Cameras, contacts and the like cannot be had here.
    const bool storageOnly = (std::get<std::int64_t>(request.at(1)) &
                              ~(kReadExternalStorage | kWriteExternalStorage)) == 0;
    Reply(m_permissionReceiver, storageOnly ? "onPermissionGranted" : "onPermissionDenied",
          std::to_string(std::get<int>(request.at(0))));
  });
}

void AndroidStandIn::Alert(const std::string& message) const {
  // With ads switched off no video is ever to come, and the child is missing nothing.
  if (m_options.ads || message != PluginManager::kNoVideoAlert) ShowAlert(message);
}

void AndroidStandIn::Mail(const std::string& subject, const std::string& body,
                          const std::optional<fs::path>& attachment) const {
  std::vector<std::string> command{"xdg-email", "--utf8"};
  // The launcher refuses an option whose value is empty.
  if (!subject.empty()) command.insert(command.end(), {"--subject", subject});
  if (!body.empty()) command.insert(command.end(), {"--body", body});
  std::error_code missing;
  if (attachment) command.insert(command.end(), {"--attach", fs::canonical(*attachment, missing)});

  if (!missing && m_options.startProgram && m_options.startProgram(command)) {
    Reply(m_internalReceiver, "OnShareSuccessed", std::string("handed to the mail program"));
  } else {
    Reply(m_internalReceiver, "OnShareFailed", std::string("no picture, or no mail program"));
  }
}

}  // namespace quillomar::stand_ins
