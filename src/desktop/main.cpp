/*
 * Starts the desktop game: reads the command line, opens the window, builds the engine, loads the
 * launch scene and loops until quitting is requested. The loop runs as many game steps as the
 * pacer says are due, draws with the last of them, sleeps, and then handles window events.
 * Failures travel as exceptions to main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>
#include <thread>

#include "desktop/frame_pacer.h"
#include "desktop/game.h"
#include "desktop/system.h"
#include "desktop/window.h"
#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/engine.h"
#include "engine/io/resources.h"
#include "engine/render/graphics.h"
#include "scenes/scenes.h"

namespace quillomar {
namespace {

struct Options {
  std::optional<Vec2> size;
  bool fullscreen = false;
  bool ads = false;
  std::filesystem::path save;
  std::filesystem::path assets = desktop::DefaultAssetsFolder();
};

/// Nothing when help was asked for and given. Throws at a bad option.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  std::string size;
  CLI::App parser("Quillomar: mix, bake, decorate and eat a cake.", "quillomar");
  parser.add_option("--size", size, "Window size (default: fits the screen)")->type_name("WxH");
  parser.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  parser.add_option("--save", options.save, "Folder for progress and photos")->type_name("DIR");
  parser.add_option("--assets", options.assets, "Folder of pictures and sounds")->type_name("DIR");
  parser.add_flag("--ads", options.ads, "Show stand-in cards where the ads would be");
  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help is a normal way out: the empty result makes main skip the game and return 0.
    std::cout << parser.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(error.what() + std::string("; try --help"));
  }

  // The count tells a missing option, which leaves the size unset, from one whose text cannot be
  // parsed.
  if (parser.count("--size") > 0 && !(options.size = desktop::ParseSize(size))) {
    throw std::runtime_error("--size takes a width and a height in pixels, such as 640x960");
  }
  // With an error code, a failed lookup counts as a missing folder and gets the message below
  // instead of a filesystem exception.
  if (std::error_code error; !std::filesystem::is_directory(options.assets / "resources", error)) {
    throw std::runtime_error("there are no pictures and sounds in " + options.assets.string() +
                             ": run ./play, or name their folder with --assets");
  }
  return options;
}

void RunUntilQuit(Engine& engine, Window& window) {
  const Callback draw = [&window] {
    graphics::DrawFrame();
    window.Present();
  };
  FramePacer pacer(std::chrono::steady_clock::now());
  while (!app::quitRequested()) {
    for (int left = pacer.TakeDueFrames(std::chrono::steady_clock::now()); left > 0; --left) {
      // Only the last due step draws. With three due, left runs 3, 2, 1 and the first two get no
      // drawing callback, so a slow display does not hold the game back.
      engine.Step(left == 1 ? draw : nullptr);
    }
    std::this_thread::sleep_until(pacer.wakeTime(clock::targetFrameRate()));
    // Events are read after the sleep, so the next steps work with the latest input.
    window.PumpEvents();
  }
}

void Play(const Options& options) {
  const bool ownFolder = !options.save.empty();
  const auto data = ownFolder ? absolute(options.save) : desktop::DefaultDataFolder();

  // The window comes first because the engine needs its drawable size. Locals are destroyed in
  // reverse order, so the window also outlives the engine.
  Window window(options.size, options.fullscreen);
  Engine engine({absolute(options.assets), data, window.drawableSize(), std::random_device()()});
  graphics::UseCurrentContext();
  // A missing sound device is not fatal; the game goes on without it.
  if (!audio::OpenDevice()) log::Warning("There is no sound card, so the game is silent.");
  if (const auto icon = resources::LoadTexture("home/app_icon")) window.SetIcon(icon->ReadPixels());

  // With --save, photos go to the same folder as the progress; otherwise they go to the pictures
  // folder.
  SetUpGame({options.ads, ownFolder ? data : desktop::PicturesFolder(), desktop::StartProgram});
  // The scenes were registered by SetUpGame, so this load has to come after it.
  scene::Load(kLaunchScene);
  RunUntilQuit(engine, window);
}

}  // namespace
}  // namespace quillomar

int main(int argc, char** argv) {
  try {
    if (const auto options = quillomar::ParseOptions(argc, argv)) quillomar::Play(*options);
    return 0;
  } catch (const std::exception& failure) {
    std::cerr << "quillomar: " << failure.what() << '\n';
    return 1;
  }
}
