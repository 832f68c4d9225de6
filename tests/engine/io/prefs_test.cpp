/*
 * Checks that preferences outlast restarts, damaged files, a blocked folder and a killed process.
 * Tests write through Save or Restart, then restart to see what the disk really holds.
 */
#include "engine/io/prefs.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "support/engine_test.h"

namespace quillomar {
namespace {

class PrefsTest : public EngineTest {
 protected:
  std::filesystem::path file() const { return options.dataFolder / "preferences.json"; }
};

TEST_F(PrefsTest, ValuesSurviveARestartWithoutAFlush) {
  prefs::SetInt("audio", 0);
  prefs::SetString("cake", "fat");
  Restart();
  EXPECT_EQ(prefs::GetInt("audio", 1), 0);
  EXPECT_EQ(prefs::GetString("cake"), "fat");
  // A key that holds a string counts as missing for GetInt and gives the fallback.
  EXPECT_EQ(prefs::GetInt("cake", 7), 7);
  EXPECT_FALSE(prefs::Has("other"));
}

TEST_F(PrefsTest, EveryUnreadableFileIsSetAsideAndTheDefaultsApply) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"audio\": 0", ".damaged"}, {"", ".damaged2"}, {"[1]", ".damaged3"}};
  for (const auto& [damaged, suffix] : cases) {
    // Forgets the values of the round before, so the damaged file is really read.
    Restart();
    ASSERT_FALSE(files::Write(file(), damaged));
    EXPECT_EQ(prefs::GetInt("audio", 1), 1);
    prefs::SetInt("audio", 0);
    prefs::Save();
    EXPECT_EQ(files::Read(file().string() + suffix), damaged);
  }
  EXPECT_EQ(CountLogged("It is kept as"), 3);
}

TEST_F(PrefsTest, AFolderThatCannotBeWrittenIsReportedOnceAndKeepsEarlierProgress) {
  prefs::SetInt("cakes", 1);
  prefs::Save();
  // Permissions would not stop root, but a folder in the way of the draft does.
  ASSERT_FALSE(files::Write(file().string() + ".new/obstacle", ""));
  for (const int cakes : {2, 3}) {
    prefs::SetInt("cakes", cakes);
    prefs::Save();
    // The failed save does not undo the value in memory.
    EXPECT_EQ(prefs::GetInt("cakes"), cakes);
  }
  Restart();
  EXPECT_EQ(prefs::GetInt("cakes"), 1);
  EXPECT_EQ(CountLogged("Cannot save progress"), 1);
}

TEST_F(PrefsTest, AKillDuringSavesLeavesTheOldValuesOrTheNew) {
  for (int round = 1; round <= 20; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child saves until it is killed. Both values carry the same number, so a mix of old and
    // new would show as a difference.
    for (int n = 1; saver == 0; ++n) {
      prefs::SetInt("length", n * 997 % 50'000);
      prefs::SetString("text", std::string(n * 997 % 50'000, 'x'));
      prefs::Save();
      // Reports after as many saves as the round's number, so each round kills at another point.
      if (n == round && write(saved[1], "!", 1) != 1) _exit(1);
    }
    char sign;
    // With this end closed, read returns 0 if the child dies early instead of waiting forever.
    close(saved[1]);
    ASSERT_EQ(read(saved[0], &sign, 1), 1);
    close(saved[0]);
    kill(saver, SIGKILL);
    // The child is gone for certain before its file is read.
    waitpid(saver, nullptr, 0);

    Restart();
    EXPECT_EQ(std::ssize(prefs::GetString("text")), prefs::GetInt("length", -1));
  }
  EXPECT_EQ(CountLogged("Cannot read"), 0);
}

}  // namespace
}  // namespace quillomar
