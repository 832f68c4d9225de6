// The game as a whole process, against one that only opens an empty OpenGL ES window.

#include <benchmark/benchmark.h>

#include "autoplay/temporary_folder.h"
#include "bench/child.h"

namespace quillomar::bench {
namespace {

Usage RunEmptyWindow() {
  return RunUntilItStops({EMPTY_WINDOW_PROGRAM}, STOP_AT_FIRST_PICTURE_LIBRARY);
}

/// It should take at most twice as long as the empty window.
void FirstPicture(benchmark::State& state) {
  double game = 0, empty = 0;
  for (auto _ : state) {
    const autoplay::TemporaryFolder save;
    const Usage usage = RunUntilItStops({GAME_PROGRAM, "--size", "640x960", "--save", save.path()},
                                        STOP_AT_FIRST_PICTURE_LIBRARY);
    state.SetIterationTime(usage.seconds);
    game += usage.seconds;
    empty += RunEmptyWindow().seconds;
  }
  state.counters["vs_empty_window"] = game / empty;
}
BENCHMARK(FirstPicture)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A whole cake should need at most 80 MiB more than the empty window.
void PeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    const autoplay::TemporaryFolder save;
    const double peak = RunUntilItStops({DRAWN_CAKE_PROGRAM, save.path()}).peakMebibytes;
    state.counters["MiB"] = peak;
    state.counters["MiB_over_empty_window"] = peak - RunEmptyWindow().peakMebibytes;
  }
}
BENCHMARK(PeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillomar::bench
