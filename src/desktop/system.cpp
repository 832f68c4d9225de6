/*
 * Finds the game's folders, starts other programs and reads a window size, by way of environment
 * variables, /proc and POSIX calls. The folder functions share one rule, in FolderFromEnvironment,
 * for when a variable counts. The home folder goes through it too, and becomes the working
 * directory when HOME is of no use.
 */
#include "desktop/system.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace quillomar::desktop {
namespace {

namespace fs = std::filesystem;

// An unset, empty or relative value gives the fallback.
fs::path FolderFromEnvironment(const char* variable, const fs::path& fallback) {
  const char* value = std::getenv(variable);
  return value && value[0] == '/' ? fs::path(value) : fallback;
}

fs::path Home() { return FolderFromEnvironment("HOME", "."); }

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  const char* end = text.data() + text.size();
  // The whole text must be a number, so "640px" fails. Empty or overflowing text leaves the side
  // at 0, which the range below refuses.
  const bool sound = std::from_chars(text.data(), end, side).ptr == end;
  return sound && side >= 100 && side <= 8192 ? std::optional(side) : std::nullopt;
}

}  // namespace

fs::path DefaultAssetsFolder() {
  std::error_code error;
  return fs::canonical("/proc/self/exe", error).parent_path() / "assets";
}

fs::path DefaultDataFolder() {
  return FolderFromEnvironment("XDG_DATA_HOME", Home() / ".local/share") / "quillomar";
}

// The folder's name depends on the user's language, and is written down as
// XDG_PICTURES_DIR="$HOME/Bilder".
fs::path PicturesFolder() {
  const std::string key = "XDG_PICTURES_DIR=\"";
  const std::string home = "$HOME/";
  std::ifstream list(FolderFromEnvironment("XDG_CONFIG_HOME", Home() / ".config") /
                     "user-dirs.dirs");
  for (std::string line; std::getline(list, line);) {
    if (!line.starts_with(key)) continue;
    const std::string folder = line.substr(key.size(), line.rfind('"') - key.size());
    // "$HOME/Bilder" becomes Bilder under the home folder, while an absolute folder replaces
    // Home() altogether, as the path's / does.
    return Home() / (folder.starts_with(home) ? folder.substr(home.size()) : folder);
  }
  return Home() / "Pictures";
}

bool StartProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;

  // The desktop's launchers give up at once when there is nothing to launch, but may otherwise stay
  // for as long as what they launched.
  for (int look = 0; look < 75; ++look) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    int status = 0;
    // 0 means that it still runs, and -1 is an error, which counts as a failure. 75 looks of 20 ms
    // give the program about 1.5 seconds.
    if (const pid_t ended = waitpid(child, &status, WNOHANG); ended != 0) {
      return ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
  }
  // Someone must still wait for the child, or it would stay a zombie once it ends.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

std::optional<Vec2> ParseSize(const std::string& text) {
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const auto width = ParseSide(std::string_view(text).substr(0, cross));
  // "640x960x2" is refused here, as the second side reads "960x2".
  const auto height = ParseSide(std::string_view(text).substr(cross + 1));
  return width && height ? std::optional(Vec2(*width, *height)) : std::nullopt;
}

}  // namespace quillomar::desktop
