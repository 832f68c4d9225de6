#pragma once

#include <cstdint>

/// Time is counted in frames, never read from the wall, so every run replays exactly.
namespace quillomar::clock {

constexpr int kFramesPerSecond = 60;
constexpr float kPhysicsStep = 0.02f;
/// Forgives the rounding of a float duration, so that 0.1 s is six frames and not seven.
constexpr double kSlack = 1e-5;

std::int64_t frameCount();
/// Seconds of game time, which stands still while the time scale is 0.
double time();
/// Seconds since the start, whatever the time scale.
double realTime();
/// The game time that this frame covers; within a physics step, the step's.
float deltaTime();

float timeScale();
void SetTimeScale(float scale);

/// How many frames the window aims to draw each second; the game steps 60 regardless.
int targetFrameRate();
void SetTargetFrameRate(int rate);

// For the frame loop.
void BeginFrame();
/// Enters the next physics step that is due; false, and back in the frame, when none is.
bool NextPhysicsStep();

}  // namespace quillomar::clock
