#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/engine.h"

namespace quillomar {

/// Runs the real engine, without a window, on the build's assets and a fresh data folder. The stage
/// is 640 x 960 pixels, so a pixel is a canvas unit. An error that the engine logs fails the test,
/// unless the test claims it with TakeError.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Ends the engine and starts a new one on the same data folder.
  void Restart();
  /// Gives the test an assets folder of its own, which links to all of the build's, and puts a file
  /// into it at a path such as "streaming/sheet.xml".
  void WriteAsset(const std::string& path, std::string_view bytes);

  void Frames(int count);
  void Play(float seconds);
  /// Steps until `done`, and answers how many frames that took. Fails the test after `seconds`.
  int PlayUntil(const std::function<bool()>& done, float seconds = 60);

  // Each of these takes screen points and steps one frame.
  void Press(Vec2 point);
  void MoveTo(Vec2 point);
  void Release();
  /// A press and a release: two frames.
  void Tap(Vec2 point);
  /// Moves the held pointer to `point` in even steps, one a frame.
  void SlideTo(Vec2 point, int frames = 20);
  void Drag(Vec2 from, Vec2 to, int frames = 20);
  /// The screen point of a world point, or of the middle of an object, under the usual camera.
  static Vec2 At(Vec3 world);
  static Vec2 At(ObjectOf object);

  /// Claims the logged errors that contain `text`, and answers how many there were.
  int TakeError(std::string_view text);
  /// How many lines of any level contain `text`.
  int CountLogged(std::string_view text) const;

  /// The names of the clips that have begun to play, in order.
  std::vector<std::string> sounds;
  EngineOptions options;

 private:
  void Start();

  std::filesystem::path m_folder;
  std::vector<std::string> m_lines, m_errors;
  std::unique_ptr<Engine> m_engine;
};

/// Matches a Vec2 or Vec3 within 0.001 on every axis.
MATCHER_P(Near, expected, "") {
  return glm::all(glm::lessThanEqual(glm::abs(arg - expected), decltype(arg - expected)(1e-3f)));
}

}  // namespace quillomar

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& value, std::ostream* out) {
  for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << value[i];
  *out << ")";
}

}  // namespace glm
