/*
 * Exercises what the game asks of its plugins and how the desktop answers: ads, alerts, storage,
 * sharing, links, quitting and network callbacks. The fixture puts a recorder in place of the
 * program starter, so a test reads the exact command lines and chooses whether a start succeeds.
 * Answers that come by callback are given a frame before they are checked.
 */
#include <thread>

#include "ads/ads_manager.h"
#include "ads/networks/ad_networks.h"
#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/ui/pointer.h"
#include "scenes/common/services.h"
#include "sdk_bridge/plugin_manager.h"
#include "shell/promo/shipped_page.h"
#include "support/game_test.h"

namespace quillomar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Command = std::vector<std::string>;

class StandIns : public GameTest {
 protected:
  StandIns() {
    // The recorder is in place before the restart below, so it also catches whatever the game
    // starts early on.
    desktop.startProgram = [this](const Command& command) {
      started.push_back(command);
      return programWorks;
    };
    RestartGame();
    AddServices();
  }
  static PluginManager& hub() { return *PluginManager::Instance(); }

  std::vector<Command> started;
  bool programWorks = true;
};

TEST_F(StandIns, WithoutTheAdsOptionTheChildSeesNoAdAndNoAlertAboutOne) {
  Play(5);
  // An ad or alert would add a root object or halt the clock, so comparing both with their earlier
  // state covers every kind.
  const auto before = scene::roots();
  hub().ShowRewardAdOrShowCrossIfRewardNotReady();
  for (const AdType type : {AdTypeBannerAds, AdTypeInterstitialAds, AdTypeCrosspromoAds}) {
    hub().adsPlugin().ShowAd(type);
  }
  Play(1);
  EXPECT_EQ(scene::roots(), before);
  EXPECT_EQ(clock::timeScale(), 1);
  EXPECT_TRUE(AdsManager::Instance()->forKids);
}

TEST_F(StandIns, AnAlertWaitsForATapAndAToastGoesByItselfWhileTimeStandsStill) {
  clock::SetTimeScale(0);
  hub().internalSDk().popAlertDialog("Saved succesfully.");
  hub().RateUs();
  Play(1);
  EXPECT_TRUE(scene::Find("/Toast"));
  // A tap on the middle of the toast reaches the alert, so the toast never blocks the button.
  EXPECT_TRUE(ui::Raycast(At(scene::Find("/Toast/Pill")))->IsWithin(scene::Find("/Alert")));
  Play(2);
  EXPECT_FALSE(scene::Find("/Toast"));
  Tap(At(scene::Find("/Alert/Card/OkBtn")));
  EXPECT_FALSE(scene::Find("/Alert"));
}

TEST_F(StandIns, StorageIsGrantedAndTheAlbumLiesInThePicturesFolder) {
  std::optional<std::string> file;
  hub().OnPermissionAction = [&](bool granted) {
    if (granted) file = hub().sharePlugin().SaveImage("Album", "png", 3);
  };
  hub().RequestPermission();
  Frames(1);
  // If permission was never granted, value() throws and the test fails.
  EXPECT_EQ(std::filesystem::path(file.value()).parent_path(), desktop.picturesFolder / "Album");
}

TEST_F(StandIns, SharingSucceedsOnlyWhenTheMailProgramTookThePicture) {
  std::string outcomes;
  hub().OnShareDidSuccessed.Bind([&] { outcomes += "yes "; });
  hub().OnShareDidFailed.Bind([&] { outcomes += "no "; });
  // The file does not exist yet, which weakly_canonical tolerates where canonical would throw.
  const std::string picture = std::filesystem::weakly_canonical(options.dataFolder / "my cake.png");

  hub().sharePlugin().ShareToAll("", picture);
  EXPECT_THAT(started, IsEmpty());
  ASSERT_FALSE(files::Write(picture, "png"));
  // The subject and the path stay single arguments although they hold spaces and shell characters.
  hub().sharePlugin().ShareToEmail("Look; $(this)", "", picture);
  programWorks = false;
  hub().sharePlugin().ShareToAll("", picture);
  Frames(1);
  // The missing file, the working program and the failing program each give one outcome, in that
  // order.
  EXPECT_EQ(outcomes, "no yes no ");
  EXPECT_THAT(started.at(0), ElementsAre("xdg-email", "--utf8", "--subject", "Look; $(this)",
                                         "--attach", picture));
}

TEST_F(StandIns, OnlyWebPagesAndTheGamesOwnAreOpened) {
  const std::string web = "https://example.org/", own = ShippedPageUrl("privacy");
  hub().rateTool().OpenUrl(web);
  EXPECT_TRUE(app::OpenUrl(own));
  EXPECT_FALSE(scene::Find("/Toast"));

  // Refused are an empty address, one that reads as an option, a local file and a path that climbs
  // out of the shipped pages.
  for (const std::string& other : Command{"", "--help", "file:///bin/sh", ShippedPageUrl("../x")}) {
    EXPECT_FALSE(app::OpenUrl(other)) << other;
  }
  EXPECT_TRUE(scene::Find("/Toast"));
  EXPECT_THAT(started, ElementsAre(Command{"xdg-open", web}, Command{"xdg-open", own}));
}

TEST_F(StandIns, QuitEndsTheGame) {
  hub().QuitGame();
  EXPECT_TRUE(app::quitRequested());
}

TEST_F(StandIns, ANetworkAnswersFromAnotherThread) {
  std::optional<std::thread::id> answeredOn;
  AdNetworks::Get().mobile->Initialize({}, [&] { answeredOn = std::this_thread::get_id(); });
  Frames(1);
  // A network that has not answered by now fails here too, as value() throws.
  EXPECT_NE(answeredOn.value(), std::this_thread::get_id());
}

}  // namespace
}  // namespace quillomar
