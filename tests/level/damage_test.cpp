// Whatever has happened to the game's files, a child can still make a cake.

#include <sys/resource.h>

#include <array>
#include <csignal>

#include "autoplay/chores.h"
#include "autoplay/menus.h"
#include "autoplay/party_table.h"
#include "autoplay/player_test.h"
#include "engine/io/files.h"
#include "engine/render/graphics.h"
#include "shell/loading/loading.h"

namespace quillomar::Level1 {
namespace {

namespace fs = std::filesystem;
using autoplay::CakeCounts;

// A cake finished on top of this gives CakeCounts of (2, 8): play_lv_times comes first and
// lv_complete_count second.
constexpr char kEarlierProgress[] = R"({"lv_complete_count": 7, "play_lv_times": 1})";

class DamageTest : public PlayerTest {
 protected:
  fs::path saveFile() const { return options.dataFolder / "preferences.json"; }
  // Write returns something that counts as true when it fails, hence the ASSERT_FALSE.
  void WriteSave(std::string_view text) { ASSERT_FALSE(files::Write(saveFile(), text)); }

  /// From the launch to the click that ends the level.
  void MakeCake(int cake) {
    autoplay::Launch(player);
    autoplay::DoChoresUntil(player, cake, [] { return scene::name() == "Level1"; });
    autoplay::DoChoresUntil(player, cake, [&] { return player.step() == "eating"; });
    player.Tap("ShareBtn");
    player.Wait(2);
    player.Tap("SaveBtn");
    // It stops as soon as the loading screen is up, so a test can look at the save before the game
    // goes any further.
    autoplay::DoChoresUntil(player, cake, [] { return static_cast<bool>(Loading::current); });
  }

  glm::ivec2 CountsAfterRestart() {
    // The restart makes the counts come from the disk and not from what the running game
    // remembers.
    RestartGame();
    return CakeCounts();
  }
};

TEST_F(DamageTest, ACakeIsOnTheDiskAsSoonAsItIsFinished) {
  WriteSave(kEarlierProgress);
  MakeCake(4);
  // The bytes are taken before the restart and put back after it, so that nothing the restart may
  // write can pass for what was on the disk when the cake was finished.
  const std::string whenKilled = files::Read(saveFile()).value();
  RestartGame();
  WriteSave(whenKilled);
  EXPECT_EQ(CakeCounts(), glm::ivec2(2, 8));
}

TEST_F(DamageTest, ADamagedSaveIsNamedAndKeptAside) {
  // Thirty characters end inside the second key, right after "play. The 7 is still readable, but
  // the text is no longer JSON, so the counts start from nothing and one cake makes (1, 1).
  const std::string torn = std::string(kEarlierProgress).substr(0, 30);
  WriteSave(torn);
  MakeCake(1);
  EXPECT_EQ(CountLogged("Cannot read " + saveFile().string()), 1);
  EXPECT_EQ(files::Read(saveFile().string() + ".damaged"), torn);
  EXPECT_EQ(CountsAfterRestart(), glm::ivec2(1));
}

TEST_F(DamageTest, ValuesOfTheWrongTypeDoNotSpoilTheOthers) {
  // Only the first value has its proper type. It goes on from 7 to 8, while play_lv_times counts
  // from zero and reaches 1.
  WriteSave(R"({"lv_complete_count": 7, "play_lv_times": "two", "ChooseType": 3,
                "CurrentLv": [1], "UnlockRoleIndex": {}, "rate_us": 0.5})");
  MakeCake(2);
  EXPECT_EQ(CountsAfterRestart(), glm::ivec2(1, 8));
}

/// Lets no file grow while it lives. Permissions would not do, because they do not bind root.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_limit);
    // Just the soft limit drops to zero. The hard limit stays, because a process without
    // privileges could not raise it again afterwards.
    const rlimit nothing{0, m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  // A second copy would put the limit and the handler back while the first still needs them
  // changed.
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it lets the
  // write fail with an error instead. As a member initialiser this runs before the constructor
  // body lowers the limit, and the destructor undoes the two in reverse order.
  void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit m_limit{};
};

TEST_F(DamageTest, AFolderThatTakesNoWritesKeepsEarlierProgress) {
  WriteSave(kEarlierProgress);
  {
    // The earlier save is written before this, since it would fail too. The restart stays inside
    // the block, so that it cannot save the new cake late, and the counts remain (1, 7).
    const FullDisk full;
    MakeCake(4);
    autoplay::WaitForPage(player, "MapPage");
    RestartGame();
  }
  EXPECT_EQ(CountLogged("Cannot save progress to " + saveFile().string()), 1);
  EXPECT_GE(CountLogged((options.dataFolder / "screenshot.png").string()), 1);
  EXPECT_EQ(CakeCounts(), glm::ivec2(1, 7));
}

TEST_F(DamageTest, AFileInPlaceOfTheSaveFolderIsLeftAlone) {
  // The path of the data folder is now a plain file, so the save below it can be neither found nor
  // created.
  ASSERT_FALSE(files::Write(options.dataFolder, "in the way"));
  MakeCake(4);
  EXPECT_EQ(CountLogged("Cannot save progress to " + saveFile().string()), 1);
  EXPECT_EQ(files::Read(options.dataFolder), "in the way");
}

// The order matters twice: PrintTo uses the value as an index into its names, and
// AllFilesDamagedTest adds it to 2 to choose the cake.
enum class Harm { Missing, Empty, Truncated };

void PrintTo(Harm harm, std::ostream* out) {
  *out << std::array{"Missing", "Empty", "Truncated"}[static_cast<int>(harm)];
}

class DamagedAssetsTest : public DamageTest {
 protected:
  void Damage(const std::string& path, Harm harm) {
    const std::string bytes = files::Read(options.assetsFolder / path).value();
    // Truncated keeps the first half, rounded down: 500 of 1001 bytes. The other two harms write
    // nothing, and Missing then removes the empty file as well.
    WriteAsset(path, bytes.substr(0, harm == Harm::Truncated ? bytes.size() / 2 : 0));
    if (harm == Harm::Missing) fs::remove(options.assetsFolder / path);
  }

  /// Every step is drawn too. Other errors than those about files still fail the test.
  void ExpectACakeAllTheSame(int cake) {
    WriteSave(kEarlierProgress);
    player.onStep.Bind([](const std::string&) { graphics::ReadScreen(); });
    MakeCake(cake);
    autoplay::WaitForPage(player, "MapPage");
    TakeError(options.assetsFolder.string());
    // The counts are the same as with undamaged files, so the damage costs no progress.
    EXPECT_EQ(CountsAfterRestart(), glm::ivec2(2, 8));
  }
};

struct OneFile {
  const char* name;
  const char* path;
  Harm harm;
};

void PrintTo(const OneFile& file, std::ostream* out) { *out << file.name; }

class OneDamagedFileTest : public DamagedAssetsTest, public testing::WithParamInterface<OneFile> {};

TEST_P(OneDamagedFileTest, IsNamedAndTheCakeIsFinished) {
  Damage(GetParam().path, GetParam().harm);
  ExpectACakeAllTheSame(1);
  EXPECT_GE(CountLogged((options.assetsFolder / GetParam().path).string()), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OneDamagedFileTest,
    testing::Values(OneFile{"Brush", "resources/cake/brush.png", Harm::Missing},
                    OneFile{"Bite", "resources/eat/bite.png", Harm::Empty},
                    OneFile{"OutlineAndFrosting", "streaming/cake_1/cake_1.png", Harm::Truncated},
                    OneFile{"Tool", "resources/kitchen/spoon.png", Harm::Truncated},
                    OneFile{"Button", "resources/ui/button_next.png", Harm::Empty},
                    OneFile{"LoopSound", "resources/Vo/stir_spoon.wav", Harm::Truncated},
                    OneFile{"Music", "resources/Vo/music_cake1.ogg", Harm::Missing}));

class AllFilesDamagedTest : public DamagedAssetsTest, public testing::WithParamInterface<Harm> {};

TEST_P(AllFilesDamagedTest, TheCakeIsFinished) {
  // The folder is copied because the loop needs one fixed root for its relative paths, while
  // Damage goes through the options on each call.
  const fs::path built = options.assetsFolder;
  for (const fs::path& file : fs::recursive_directory_iterator(built)) {
    if (file.extension() == ".png" || file.extension() == ".ogg" || file.extension() == ".wav") {
      Damage(file.lexically_relative(built), GetParam());
    }
  }
  // Each harm gets a cake of its own: 2 for Missing, 3 for Empty and 4 for Truncated.
  ExpectACakeAllTheSame(2 + static_cast<int>(GetParam()));
  for (const char* file : {"resources/home/button_play.png", "resources/Vo/eat.ogg"}) {
    EXPECT_GE(CountLogged((options.assetsFolder / file).string()), 1) << file;
  }
}

INSTANTIATE_TEST_SUITE_P(Harms, AllFilesDamagedTest,
                         testing::Values(Harm::Missing, Harm::Empty, Harm::Truncated));

}  // namespace
}  // namespace quillomar::Level1
