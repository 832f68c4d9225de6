#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/scene.h"

namespace quillomar::autoplay {

/// The game did not do what the player was waiting for. The text names the step.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Plays the running game as a child does, with one finger and the back key. It may read the scene
/// to see where things are, but never calls a handler or sets a field.
///
/// Points are screen points. Whatever waits throws Stuck when its patience runs out. While it waits
/// for something with its finger up, it closes any ad or alert that gets in the way.
class Player {
 public:
  using Condition = std::function<bool()>;
  /// In seconds; longer than anything the game does by itself.
  static constexpr float kPatience = 40;

  /// `stepFrame` runs the engine for one frame.
  explicit Player(Callback stepFrame) : m_stepFrame(std::move(stepFrame)) {}

  /// Where screenshots go. While it is empty none is taken, and nothing is ever drawn.
  std::filesystem::path shotsFolder;
  /// Raised as each step begins.
  Event<const std::string&> onStep;
  /// Called after every frame, when there is one.
  Callback afterFrame;

  // ---- Steps

  /// Names what the player is about to do, such as "pour-flour", and takes a screenshot.
  void Step(std::string name);
  const std::string& step() const { return m_step; }
  /// Saves the stage as the next numbered picture, such as "012-pour-flour.png".
  void Screenshot(std::string_view name);
  [[noreturn]] void GiveUp(std::string_view reason) const;

  // ---- Waiting; `what` finishes the sentence "Waited in vain for ..."

  void Frames(int count);
  void Wait(float seconds);
  void WaitUntil(std::string_view what, const Condition& done, float seconds = kPatience);
  /// Does `action` again and again, at least a frame apart, until `done`.
  void RepeatUntil(std::string_view what, const Callback& action, const Condition& done,
                   float seconds = kPatience);
  /// For an active object, by a path that scene::Find takes.
  Ref<Object> WaitFor(std::string_view path, float seconds = kPatience);
  void WaitUntilGone(Ref<Object> object, float seconds = kPatience);
  /// Until the object stands still and can be touched.
  void WaitUntilInReach(ObjectOf object, float seconds = kPatience);

  // ---- Looking

  static Vec2 At(Vec3 world);
  /// The middle of its rectangle.
  static Vec2 At(ObjectOf object);
  /// Whether a finger on its middle would land on it: it is on the stage, and no other graphic is
  /// in the way. For an object of the world, no graphic at all.
  static bool InReach(ObjectOf object);

  // ---- Touching

  void Press(Vec2 point);
  /// Moves the held finger in a straight line, at an even pace.
  void SlideTo(Vec2 point, float seconds = 0.5f);
  /// Moves the held finger once round a circle, whose radius is in canvas units.
  void Circle(Vec2 center, float radius, float seconds = 0.6f);
  void Release();
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds = 0.5f);
  void PressBackKey();

  /// These wait until the object is in reach, and then touch its middle.
  void Press(ObjectOf object);
  void Tap(ObjectOf object);
  void Tap(std::string_view path) { Tap(WaitFor(path)); }
  void Drag(ObjectOf object, Vec2 to, float seconds = 0.5f);

 private:
  void CloseInterruptions();
  void Trace(float seconds, const std::function<Vec2(float progress)>& path);

  Callback m_stepFrame;
  std::string m_step = "start";
  Vec2 m_finger{0, 0};
  int m_frames = 0;
  int m_shots = 0;
};

}  // namespace quillomar::autoplay
