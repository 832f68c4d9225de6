/*
 * Starts an engine for each test on a temporary folder, and moves time on only when the test asks
 * for frames. The pointer helpers feed the input and step, so a gesture takes a known number of
 * frames. Log lines are collected along the way, and errors that nobody has claimed become
 * failures when the fixture is destroyed.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/input.h"
#include "engine/io/files.h"

namespace quillomar {

namespace fs = std::filesystem;

EngineTest::EngineTest() {
  std::string folder = fs::temp_directory_path() / "quillomar-test-XXXXXX";
  // mkdtemp replaces the X's inside the string itself.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  m_folder = folder;
  options.assetsFolder = fs::canonical("/proc/self/exe").parent_path() / "assets";
  options.dataFolder = m_folder / "data";
  // Set before Start, so that errors during start-up are caught too.
  log::SetSink([this](log::Level level, std::string_view text) {
    m_lines.emplace_back(text);
    if (level == log::Level::Error) m_errors.emplace_back(text);
  });
  Start();
}

EngineTest::~EngineTest() {
  // The engine ends while the sink still listens, so errors from its shutdown count. The sink
  // holds `this` and must be gone before the fixture is.
  m_engine.reset();
  log::SetSink(nullptr);
  for (const std::string& error : m_errors) ADD_FAILURE() << "Logged: " << error;
  fs::remove_all(m_folder);
}

void EngineTest::Start() {
  m_engine = std::make_unique<Engine>(options);
  audio::began().Bind([this](const AudioClip& clip) { sounds.push_back(clip.name); });
}

void EngineTest::Restart() {
  // Without this, the new engine would be built while the old one is still alive.
  m_engine.reset();
  Start();
}

void EngineTest::WriteAsset(const std::string& path, std::string_view bytes) {
  const fs::path own = m_folder / "assets";
  // True only for the first asset; later calls reuse the linked folder.
  if (options.assetsFolder != own) {
    for (const auto& entry : fs::recursive_directory_iterator(options.assetsFolder)) {
      const fs::path link = own / entry.path().lexically_relative(options.assetsFolder);
      fs::create_directories(link.parent_path());
      if (entry.is_regular_file()) fs::create_symlink(entry, link);
    }
    options.assetsFolder = own;
    // Tells the running engine, while `options` carries the folder over to a restart.
    app::SetFolders(own, options.dataFolder);
  }
  // Writing replaces the link, and leaves the build's file alone.
  ASSERT_FALSE(files::Write(own / path, bytes)) << path;
}

void EngineTest::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) m_engine->Step();
}

void EngineTest::Play(float seconds) {
  Frames(static_cast<int>(std::lround(seconds * clock::kFramesPerSecond)));
}

int EngineTest::PlayUntil(const std::function<bool()>& done, float seconds) {
  int frames = 0;
  for (; !done(); ++frames) {
    // `done` is asked first, so success on the very last frame still counts.
    if (static_cast<float>(frames) >= seconds * clock::kFramesPerSecond) {
      ADD_FAILURE() << "Still waiting after " << seconds << " s";
      break;
    }
    Frames(1);
  }
  return frames;
}

void EngineTest::Press(Vec2 point) {
  input::Press(point);
  Frames(1);
}

void EngineTest::MoveTo(Vec2 point) {
  input::Move(point);
  Frames(1);
}

void EngineTest::Release() {
  input::Release(input::pointerPosition());
  Frames(1);
}

void EngineTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

void EngineTest::SlideTo(Vec2 point, int frames) {
  const Vec2 from = input::pointerPosition();
  for (int frame = 1; frame <= frames; ++frame) {
    // The last step has a fraction of 1 and lands exactly on `point`.
    MoveTo(Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  SlideTo(to, frames);
  Release();
}

Vec2 EngineTest::At(Vec3 world) {
  const Vec2 onCanvas = Vec2(world) * screen::kCanvasUnitsPerWorldUnit;
  // World (1, 0) is 100 canvas units from the middle, which is pixel (420, 480).
  return screen::size() / 2.f + onCanvas * (screen::size() / screen::canvasSize());
}

Vec2 EngineTest::At(ObjectOf object) {
  return At(object->TransformPoint({object->rect().center(), 0}));
}

int EngineTest::TakeError(std::string_view text) {
  // Claimed errors leave m_errors only, so CountLogged still finds them.
  return static_cast<int>(
      std::erase_if(m_errors, [&](const std::string& e) { return e.find(text) != e.npos; }));
}

int EngineTest::CountLogged(std::string_view text) const {
  return static_cast<int>(std::ranges::count_if(
      m_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

}  // namespace quillomar
