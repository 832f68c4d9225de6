// Plays from the launch through a three-layer cake, in a window and with sound, and then stops to
// be measured. Its argument is the save folder.

#include <csignal>
#include <cstdlib>

#include "autoplay/play_through.h"
#include "bench/fresh_game.h"
#include "desktop/frame_pacer.h"
#include "desktop/game.h"
#include "desktop/system.h"
#include "desktop/window.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"

int main(int argc, char** argv) {
  using namespace quillomar;
  if (argc != 2) return EXIT_FAILURE;

  Window window(screen::kSmallestCanvas, false);
  Engine engine({desktop::DefaultAssetsFolder(), argv[1], window.drawableSize()});
  graphics::UseCurrentContext();
  if (!audio::OpenDevice()) return EXIT_FAILURE;
  SetUpGame({.picturesFolder = argv[1]});

  const Callback draw = [&] {
    graphics::DrawFrame();
    window.Present();
    graphics::Finish();
  };
  // As on a slow display. Every picture still gets drawn, and the run takes seconds.
  autoplay::Player player(
      [&] { engine.Step(clock::frameCount() % FramePacer::kMostFrames == 0 ? draw : nullptr); });
  autoplay::StartGame(player);
  autoplay::MakeCake(player, bench::kBiggestCake);
  std::raise(SIGSTOP);
}
