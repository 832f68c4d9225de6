// What drawing a frame costs, against the floor. It should stay under 2.5 times.

#include <benchmark/benchmark.h>

#include "bench/floor.h"
#include "bench/fresh_game.h"
#include "bench/screens.h"
#include "bench/stopwatch.h"
#include "engine/render/graphics.h"

namespace quillomar::bench {
namespace {

Elapsed TimeDrawing(const Callback& draw) {
  const Stopwatch stopwatch;
  draw();
  graphics::Finish();
  return stopwatch.elapsed();
}

/// The time is the mean over every frame of the stretch. Each frame is followed by the floor, so
/// whatever else the machine is doing slows both alike.
void Frame(benchmark::State& state, const Screen& screen) {
  FreshGame game;
  game.PlayUpTo(screen.step);
  if (screen.prepare) screen.prepare(game.player);

  // A game that had been drawn on its way here would have these pictures loaded already.
  const Floor floor(graphics::ReadScreen());
  TimeDrawing(graphics::DrawFrame);
  TimeDrawing([&] { floor.Draw(); });

  Elapsed ofFrames, ofFloors;
  int frames = 0;
  game.draw = [&] {
    ofFrames += TimeDrawing(graphics::DrawFrame);
    ofFloors += TimeDrawing([&] { floor.Draw(); });
    ++frames;
  };
  for (auto _ : state) {
    screen.play(game.player);
    state.SetIterationTime(ofFrames.wall / frames);
  }
  state.counters["vs_floor"] = ofFrames.wall / ofFloors.wall;
  state.counters["cpu_vs_floor"] = ofFrames.cpu / ofFloors.cpu;
  state.counters["frames"] = frames;
}

const bool registered = [] {
  for (const Screen& screen : Screens()) {
    benchmark::RegisterBenchmark(("Frame/" + std::string(screen.name)).c_str(), Frame, screen)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace quillomar::bench
