/*
 * Replaces the Android side with a recording device and checks what the plugin hub and its facades
 * send to it, and how they take its answers. Calls are turned into text and compared as strings;
 * answers come from a table that a test fills beforehand. Messages in the other direction are sent
 * to the hub's object by method name, as the Android side would. Further cases cover a class that
 * cannot be found, no device at all, and pictures written to a real folder.
 */
#include <fmt/format.h>

#include "engine/io/files.h"
#include "sdk_bridge/plugin_manager.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

using android::Value;
using testing::ElementsAre;
using Calls = std::vector<std::string>;

// Turns one argument into text for std::visit. A 64-bit number gets an L, so 7 passed as a long
// reads 7L and differs from an int, which matters because Java picks methods by parameter type.
// The generic overload takes whatever the first three do not match exactly.
struct Describe {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(const std::string& text) const { return "'" + text + "'"; }
  std::string operator()(std::int64_t number) const { return fmt::format("{}L", number); }
  std::string operator()(auto other) const { return fmt::format("{}", other); }
};

/// Writes down each call as "Class.method(arguments)".
struct RecordingDevice : android::Device {
  struct Recorder : android::JavaObject {
    // Records the call first, then answers from the results table. A method without an entry gets
    // a default Value, which operator[] also adds to the table.
    Value Call(std::string_view method, const android::Arguments& arguments) override {
      Calls described;
      for (const Value& argument : arguments) described.push_back(std::visit(Describe(), argument));
      device->calls.push_back(fmt::format("{}.{}({})", name, method, fmt::join(described, ", ")));
      return device->results[std::string(method)];
    }
    // Does not own the device. The recorder sits in that device's own map, so the pointer stays
    // good as long as the recorder lives.
    RecordingDevice* device;
    std::string name;
  };

  // The look-up is noted even when it fails, so repeated attempts can be counted. Entries of a
  // std::map do not move, so the pointer handed out stays valid when later look-ups add more.
  android::JavaObject* FindStatic(std::string_view className, std::string_view field) override {
    lookUps.push_back(fmt::format("{}.{}", className, field));
    if (broken) return nullptr;
    Recorder& object = objects[lookUps.back()];
    object.device = this;
    // Keeps what follows the last dot: "com.common.ads.AdsManager" becomes "AdsManager".
    object.name = className.substr(className.rfind('.') + 1);
    return &object;
  }
  android::Reachability reachability() const override {
    return android::Reachability::CarrierNetwork;
  }

  bool broken = false;
  // Answers by bare method name, shared by all classes.
  std::map<std::string, Value> results;
  std::map<std::string, Recorder> objects;
  Calls calls, lookUps;
};

class Bridge : public EngineTest {
 protected:
  // The device is connected before a test first asks for the hub, because the ready messages are
  // sent through it.
  Bridge() { android::Connect(device); }
  static PluginManager& hub() { return *PluginManager::Instance(); }
  // Returns the calls so far and empties the list, so the next check sees only newer ones.
  Calls Take() { return std::exchange(device->calls, {}); }

  std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
};

TEST_F(Bridge, TheHubSaysItIsReadyAndEachFacadeRegistersOnce) {
  // The second request repeats only the last line: the helper's receiver name is registered once.
  // Likewise five calls need just three look-ups, because each object found is kept.
  hub().RequestPermission();
  hub().RequestPermission();
  EXPECT_THAT(
      Take(),
      ElementsAre("AdsManager.setReceiverName('[PluginManager]')", "LaunchActivity.gameIsReady()",
                  "PermissionHelper.setReceiverObjectName('[PluginManager]')",
                  "PermissionHelper.requestRuntimePermissionsForGame(100, 8388608L)",
                  "PermissionHelper.requestRuntimePermissionsForGame(100, 8388608L)"));
  EXPECT_THAT(device->lookUps,
              ElementsAre("com.common.ads.AdsManager.instance",
                          "com.common.android.LaunchActivity.actInstance",
                          "com.common.android.permission.PermissionHelper.instance"));
}

TEST_F(Bridge, EachOperationBecomesItsAndroidCall) {
  const std::string sdk = "InternalInterfaceManager.";
  // Arguments that the Android method has no use for are dropped, as with both ids of RateForID.
  // The plain 7 given to SendEvent arrives as a long.
  const std::pair<Callback, std::string> cases[] = {
      {[] { hub().adsPlugin().GetAdId(AdTypeRewardedAds); }, "AdsManager.getAdid(2724)"},
      {[] { hub().adsPlugin().getTestDeviceId(); }, "AdsManager.getTestDeviceid()"},
      {[] { hub().adsPlugin().getDebugMode(); }, "Player.getDebugMode()"},
      {[] { hub().QuitGame(); }, "Player.quitGame()"},
      {[] { hub().HasRated(); }, sdk + "isRate()"},
      {[] { hub().rateTool().RateForID("a", "b"); }, sdk + "rateUs()"},
      {[] { hub().rateTool().OpenUrl("u"); }, sdk + "openUrl('u')"},
      {[] { hub().newsBlast().StartNews(true); }, sdk + "doNewsBlast()"},
      {[] { hub().internalSDk().showMoreGames(); }, sdk + "showMoreGame()"},
      {[] { hub().internalSDk().sendEmail("s", "b"); }, sdk + "sendMailByIntent('s', 'b')"},
      {[] { hub().sharePlugin().ShareToTwitter("m", "p"); },
       sdk + "sendEmailAndFilePic('', 'm', 'p')"},
      {[] { hub().sharePlugin().ShareToEmail("s", "m", "p"); },
       sdk + "sendEmailAndFilePic('s', 'm', 'p')"},
      {[] { hub().analyticsPlugin().StartAllSessions(); }, "AnalyticsManager.startAllSessions()"},
      {[] { hub().analyticsPlugin().SendEvent("c", "a", "l", 7); },
       "AnalyticsManager.sendEvent('c', 'a', 'l', 7L)"},
  };
  for (const auto& [operation, call] : cases) {
    operation();
    // Only the last call is compared, since the first use of the hub or of a facade can send
    // registration calls ahead of it.
    EXPECT_EQ(Take().back(), call);
  }
  // The device reports a carrier network, which counts as available but not as Wi-Fi.
  EXPECT_TRUE(PluginManager::netAvailable());
  EXPECT_FALSE(PluginManager::isWifi());
}

TEST_F(Bridge, AMissingClassReachesTheCallerAndIsLookedUpAgain) {
  // The hub is created while look-ups fail. Its ready notification only logs the failure, whereas
  // GetAdId passes the exception on. The failed look-up is not remembered, so the same call works
  // once the class can be found.
  device->broken = true;
  EXPECT_THROW(hub().adsPlugin().GetAdId(AdTypeBannerAds), std::runtime_error);
  EXPECT_EQ(CountLogged("ready notification failed"), 1);
  device->broken = false;
  device->results["getAdid"] = std::string("unit");
  EXPECT_EQ(hub().adsPlugin().GetAdId(AdTypeBannerAds), "unit");
}

TEST_F(Bridge, OffTheDeviceEveryFacadeIsNeutral) {
  // Connecting null replaces the fixture's device before the hub exists. Calls must then return
  // plain neutral values and not throw.
  android::Connect(nullptr);
  hub().QuitGame();
  hub().RequestPermission();
  EXPECT_EQ(hub().adsPlugin().GetAdId(AdTypeBannerAds), "");
  EXPECT_FALSE(hub().adsPlugin().ShowAd(AdTypeBannerAds));
  EXPECT_FALSE(hub().ShowRewardAdOrShowCrossIfRewardNotReady());
  EXPECT_EQ(hub().internalSDk().densityScale(), 0);
  EXPECT_FALSE(hub().sharePlugin().SaveImage("Album", "png", 3));
  EXPECT_FALSE(PluginManager::netAvailable());
}

// Here a device is connected, but it has no answers prepared for these calls. The three of them
// together leave one error.
TEST_F(Bridge, WithoutAnAdsObjectAdCallsAnswerFalse) {
  EXPECT_FALSE(hub().adsPlugin().ShowAd(AdTypeInterstitialAds));
  EXPECT_FALSE(hub().adsPlugin().ShowInterstitialWithLoading());
  hub().RemoveAllAds();
  EXPECT_EQ(TakeError("adsManager is null"), 1);
}

TEST_F(Bridge, PicturesSavedWithinOneSecondAreAllKept) {
  // Saving goes to the test's own data folder, so the files can be read back.
  device->results["getSdCardPath"] = options.dataFolder.string();
  int saved = 0;
  hub().OnImageSaveSuccessed.Bind([&] { ++saved; });
  std::map<std::string, std::string> written;
  for (const std::string bytes : {"one", "two", "three"}) {
    const std::string file = hub().sharePlugin().SaveImage("Album", bytes, 0).value();
    // The name is a 14-digit time in seconds, so quick saves collide and get _2 or _3. The suffix
    // is optional for later files, because the clock may move on to the next second between two
    // saves.
    EXPECT_THAT(file, testing::MatchesRegex(written.empty() ? ".*/Album/[0-9]{14}\\.png"
                                                            : ".*/Album/[0-9]{14}(_[23])?\\.png"));
    EXPECT_EQ(Take().back(), "InternalInterfaceManager.refreshDCIM('" + file + "')");
    written[bytes] = file;
  }
  // Contents are compared only after the last save, which would expose a file overwritten by a
  // later one.
  for (const auto& [bytes, file] : written) EXPECT_EQ(files::Read(file), bytes);
  EXPECT_EQ(saved, 3);
}

TEST_F(Bridge, ASaveWithoutWritableStorageOrWithoutBytesIsReportedAsFailed) {
  int failed = 0;
  hub().OnImageSaveFailed.Bind([&] { ++failed; });
  // The first answer gives no path at all; the second is a device file, below which no folder can
  // be made.
  for (const Value& root : {Value(), Value(std::string("/dev/null"))}) {
    device->results["getSdCardPath"] = root;
    EXPECT_FALSE(hub().sharePlugin().SaveImage("Album", "png", 3));
  }
  device->results["getSdCardPath"] = options.dataFolder.string();
  EXPECT_FALSE(hub().sharePlugin().SaveImage("Album", "", 0));
  EXPECT_EQ(failed, 3);
}

TEST_F(Bridge, TheAndroidSideAnswersByMessages) {
  const Ref<Object> receiver = hub().object();
  // No handler is set yet, so this answer has nobody to go to and must do no harm. The list below
  // therefore holds just the two later ones.
  receiver->SendRequiredMessage("onPermissionGranted", "100");
  std::vector<bool> answers;
  hub().OnPermissionAction = [&](bool granted) { answers.push_back(granted); };
  receiver->SendRequiredMessage("onPermissionDenied", "100");
  receiver->SendRequiredMessage("onPermissionGranted", "100");
  EXPECT_THAT(answers, ElementsAre(false, true));

  // Each of these three messages alone must end the showing state, so it is switched on again in
  // every round.
  for (const char* end : {"NBViewDidNotShow", "NBViewDidClickCancel", "viewDidClickOK"}) {
    receiver->SendRequiredMessage("NBViewDidShow");
    EXPECT_TRUE(hub().newsblastIsShow());
    receiver->SendRequiredMessage(end);
    EXPECT_FALSE(hub().newsblastIsShow()) << end;
  }
  receiver->SendRequiredMessage("willShowStoreProductViewController");
  EXPECT_TRUE(hub().isShowRate());
  receiver->SendRequiredMessage("dismissedStoreProductViewController");
  EXPECT_FALSE(hub().isShowRate());
}

}  // namespace
}  // namespace quillomar
