/*
 * Starts a program, sleeps until it stops itself, and reads its time and peak memory while the
 * stopped process still exists. Only then is it killed and reaped.
 */
#include "bench/child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "bench/stopwatch.h"

namespace quillomar::bench {
namespace {

// The pointers lead into `texts`, which must outlive them unchanged. The null marks the end for
// posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::vector<std::string> Environment(const std::string& preloadedLibrary) {
  std::vector<std::string> variables{"SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" + preloadedLibrary};
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    variables.push_back("SDL_VIDEODRIVER=offscreen");
  }
  // The parent's variables come last, so a lookup that takes the first match finds ours.
  for (char** variable = environ; *variable; ++variable) variables.push_back(*variable);
  return variables;
}

/// Not from getrusage, whose figure for a child starts at its parent's.
double PeakMebibytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The figure is in kB: 204800 gives 200 MiB. std::stod skips the blanks before it and ignores
    // the unit.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find(':') + 1)) / 1024;
  }
  throw std::runtime_error("The system does not tell a program's peak memory");
}

}  // namespace

Usage RunUntilItStops(std::vector<std::string> arguments, const char* preloadedLibrary) {
  std::vector<std::string> environment = Environment(preloadedLibrary);
  const Stopwatch stopwatch;
  pid_t child = 0;
  int status = 0;
  // WUNTRACED makes waitpid return for a stop too. A child that exits or is killed instead fails
  // WIFSTOPPED.
  if (posix_spawn(&child, arguments.front().c_str(), nullptr, nullptr, Pointers(arguments).data(),
                  Pointers(environment).data()) != 0 ||
      waitpid(child, &status, WUNTRACED) != child || !WIFSTOPPED(status)) {
    throw std::runtime_error(arguments.front() + " failed");
  }
  // Braces evaluate from left to right, so reading /proc adds nothing to the time.
  const Usage usage{stopwatch.elapsed().wall, PeakMebibytes(child)};
  kill(child, SIGKILL);
  // Reaps the killed child, which would otherwise stay a zombie.
  waitpid(child, nullptr, 0);
  return usage;
}

}  // namespace quillomar::bench
