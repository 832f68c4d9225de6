#pragma once

#include <chrono>
#include <ctime>

namespace quillomar::bench {

/// Seconds by the clock on the wall, and seconds of work by all of this process's threads.
struct Elapsed {
  double wall = 0;
  double cpu = 0;

  void operator+=(const Elapsed& more) {
    wall += more.wall;
    cpu += more.cpu;
  }
};

class Stopwatch {
 public:
  Elapsed elapsed() const {
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - m_wall).count(),
            static_cast<double>(std::clock() - m_cpu) / CLOCKS_PER_SEC};
  }

 private:
  std::chrono::steady_clock::time_point m_wall = std::chrono::steady_clock::now();
  std::clock_t m_cpu = std::clock();
};

}  // namespace quillomar::bench
