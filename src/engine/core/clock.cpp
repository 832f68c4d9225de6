/*
 * Advances game time by whole frames and hands out physics steps to match. BeginFrame must come
 * first in a frame, then NextPhysicsStep is called until it returns false, which also turns
 * deltaTime back to the frame's value.
 */
#include "engine/core/clock.h"

#include "engine/core/service.h"

namespace quillomar::clock {
namespace {

struct Clock {
  std::int64_t frame = 0;
  std::int64_t physicsSteps = 0;
  double scaledFrames = 0;
  float scale = 1;
  float frameScale = 1;
  bool inPhysicsStep = false;
  int targetFrameRate = kFramesPerSecond;
};

}  // namespace

std::int64_t frameCount() { return Service<Clock>().frame; }
double time() { return Service<Clock>().scaledFrames / kFramesPerSecond; }
double realTime() { return static_cast<double>(frameCount()) / kFramesPerSecond; }

float deltaTime() {
  const Clock& now = Service<Clock>();
  return now.inPhysicsStep ? kPhysicsStep : now.frameScale / kFramesPerSecond;
}

float timeScale() { return Service<Clock>().scale; }
void SetTimeScale(float scale) { Service<Clock>().scale = scale; }
int targetFrameRate() { return Service<Clock>().targetFrameRate; }
void SetTargetFrameRate(int rate) { Service<Clock>().targetFrameRate = rate; }

void BeginFrame() {
  Clock& now = Service<Clock>();
  ++now.frame;
  // The scale is fixed for the frame, so a later SetTimeScale leaves this frame's deltaTime in
  // agreement with the time just added.
  now.frameScale = now.scale;
  now.scaledFrames += now.scale;
}

bool NextPhysicsStep() {
  Clock& now = Service<Clock>();
  // Multiplying the count avoids the drift of a running sum. At scale 1 the first frame, at 0.0167
  // s, gets no step, and the next five get one each.
  const double due = static_cast<double>(now.physicsSteps + 1) * kPhysicsStep;
  now.inPhysicsStep = due <= time() + kSlack;
  if (now.inPhysicsStep) ++now.physicsSteps;
  return now.inPhysicsStep;
}

}  // namespace quillomar::clock
