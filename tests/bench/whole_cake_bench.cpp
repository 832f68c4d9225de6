// How fast a three-layer cake plays with nothing drawn to the screen. It should reach 100 times
// real time.

#include <benchmark/benchmark.h>

#include "autoplay/play_through.h"
#include "bench/fresh_game.h"
#include "bench/stopwatch.h"
#include "engine/core/clock.h"

namespace quillomar::bench {
namespace {

void WholeCake(benchmark::State& state) {
  FreshGame game;
  autoplay::StartGame(game.player);

  const double begin = clock::realTime();
  const Stopwatch stopwatch;
  for (auto _ : state) autoplay::MakeCake(game.player, kBiggestCake);
  state.counters["vs_real_time"] = (clock::realTime() - begin) / stopwatch.elapsed().wall;
}
BENCHMARK(WholeCake)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillomar::bench
