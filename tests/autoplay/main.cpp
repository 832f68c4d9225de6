// Plays the real game from its launch, without a display and as fast as it will go.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <optional>

#include "autoplay/play_through.h"
#include "autoplay/repeat.h"
#include "autoplay/temporary_folder.h"
#include "autoplay/wild.h"
#include "desktop/game.h"
#include "desktop/system.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"

namespace quillomar::autoplay {
namespace {

namespace fs = std::filesystem;

// A plain run makes cake 1 once. A `repeat` of 0 stands for a single play; the range check on the
// flag sees typed values only, so the default passes. `wild` is an optional so that seed 0 still
// counts as given.
struct Options {
  int cake = 1;
  int repeat = 0;
  std::string size = "640x960";
  bool ads = false;
  std::optional<std::uint64_t> wild;
  std::string save;
  std::string assets = desktop::DefaultAssetsFolder();
  std::string shots;
};

void Describe(CLI::App& app, Options& options) {
  app.add_option("--cake", options.cake, "The cake to make")->check(CLI::Range(1, 4));
  app.add_option("--repeat", options.repeat, "Make it N times, and fail if anything piles up")
      ->type_name("N")
      ->check(CLI::Range(3, 1000));
  // An empty answer accepts the value. Play dereferences the parsed size without a test of its own
  // and relies on this check.
  app.add_option("--size", options.size, "The window's size in pixels")
      ->type_name("WxH")
      ->check([](const std::string& size) { return desktop::ParseSize(size) ? "" : "not WxH"; });
  app.add_flag("--ads", options.ads, "Show the stand-in ads");
  // Play looks at the seed first, so a repeat count beside it would be ignored.
  app.add_option("--wild", options.wild, "Play like a three-year-old")
      ->type_name("SEED")
      ->excludes("--repeat");
  app.add_option("--save", options.save, "The save folder; a temporary one by default");
  app.add_option("--assets", options.assets, "The assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--shots", options.shots, "Save a picture of each step in this folder");
}

/// Prints what the game logs, and counts the lines that fail the run.
class FaultCounter {
 public:
  FaultCounter() {
    log::SetSink([this](log::Level level, std::string_view text) {
      if (level == log::Level::Debug) return;
      // The game only warns of a missing sound, because a child can play on without it.
      const bool fault = level == log::Level::Error || text.starts_with("Sound not found") ||
                         text.starts_with("No sound at");
      fmt::print(stderr, "{}: {}\n", fault ? "error" : "warning", text);
      m_count += fault;
    });
  }
  FaultCounter(const FaultCounter&) = delete;
  FaultCounter& operator=(const FaultCounter&) = delete;
  // The sink holds a pointer to this object, so it has to go before the object does. For the same
  // reason no copy is allowed.
  ~FaultCounter() { log::SetSink(nullptr); }

  int count() const { return m_count; }

 private:
  int m_count = 0;
};

void Play(const Options& options) {
  // Made before the engine and so destroyed after it: the engine may have this as its save folder.
  const TemporaryFolder temporary;
  const fs::path save = options.save.empty() ? temporary.path() : options.save;
  // A given seed goes to the engine as well as to PlayWild; without one the engine gets a fixed 1.
  Engine engine(
      {options.assets, save, *desktop::ParseSize(options.size), options.wild.value_or(1)});
  SetUpGame({options.ads, save, nullptr});

  Player player([&] { engine.Step(); });
  player.shotsFolder = options.shots;
  // Flushed at each step, so that piped output shows how far a run came even if it then hangs.
  player.onStep.Bind([](const std::string& step) {
    fmt::print("{:7.1f} s  {}\n", clock::realTime(), step);
    std::fflush(stdout);
  });
  if (options.wild) {
    PlayWild(player, options.cake, *options.wild);
  } else if (options.repeat > 0) {
    StartGame(player);
    RepeatCake(player, options.cake, options.repeat);
  } else {
    StartGame(player);
    MakeCake(player, options.cake);
  }
  player.Step("done");
}

}  // namespace
}  // namespace quillomar::autoplay

int main(int argc, char** argv) {
  using namespace quillomar::autoplay;
  try {
    Options options;
    CLI::App app("Plays Quillomar by itself, with one finger.");
    Describe(app, options);
    // On a bad flag or a call for help this returns from main by itself, before a game is made.
    CLI11_PARSE(app, argc, argv);

    // In place before Play and still there after it, so what is logged while the engine starts up
    // or shuts down is counted before the check below.
    const FaultCounter faults;
    Play(options);
    if (faults.count() == 0) return EXIT_SUCCESS;
    fmt::print(stderr, "The game logged {} errors\n", faults.count());
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
  }
  return EXIT_FAILURE;
}
