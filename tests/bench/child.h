#pragma once

#include <string>
#include <vector>

namespace quillomar::bench {

/// What a program had used when it stopped.
struct Usage {
  double seconds;
  double peakMebibytes;
};

/// Runs a program until it stops itself with SIGSTOP, and then ends it. Throws if it ends first.
/// It gets the display if there is one, and a sound card that plays nothing.
Usage RunUntilItStops(std::vector<std::string> arguments, const char* preloadedLibrary = "");

}  // namespace quillomar::bench
