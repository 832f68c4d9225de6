/*
 * Sets up the engine's modules, drives them through each frame in a fixed order, and takes them
 * down again. Within a frame, a pending scene load comes first, then physics, input, ticks,
 * tweens, late ticks and layout, and destruction comes last.
 */
#include "engine/engine.h"

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/heap.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/service.h"
#include "engine/core/world.h"
#include "engine/io/prefs.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

namespace quillomar {

Engine::Engine(const EngineOptions& options) {
  heap::KeepLargeBlocksApart();
  app::SetFolders(options.assetsFolder, options.dataFolder);
  screen::SetWindowSize(options.windowSize);
  random::Seed(options.seed);
}

Engine::~Engine() {
  World& world = World::Get();
  // Newest first: the managers that everything leans on were made early.
  while (!world.roots.empty()) DestroyNow(world.roots.back().get());
  routines::Run(Phase::Frame);
  world.EndFrame();
  // After the goodbyes, so that what they store is saved too, and before the services end, as the
  // preferences live in one.
  prefs::Save();
  detail::EndServices();
}

void Engine::Step(const Callback& draw) {
  World& world = World::Get();
  clock::BeginFrame();
  scene::FinishPendingLoad();
  app::RunPostedWork();

  // This may run several times in a frame or not at all. Components of a scene loaded just above
  // are not started yet, so World::Call passes them over here.
  while (clock::NextPhysicsStep()) {
    World::Call(world.physicsTickers, &Component::PhysicsTick);
    physics::Step();
    routines::Run(Phase::PhysicsStep);
  }

  input::BeginFrame();
  ui::DispatchPointer();
  // Has to come before the ticks, because World::Call skips whatever has not started.
  world.StartPending();
  World::Call(world.tickers, &Component::Tick);
  routines::Run(Phase::Frame);

  tween::Update();
  routines::Run(Phase::AfterTweens);
  // What was made in this frame starts before it is drawn, or it would show unprepared.
  world.StartPending();
  World::Call(world.animationTickers, &Component::AnimationTick);
  World::Call(world.lateTickers, &Component::LateTick);
  ui::Layout();

  if (draw) draw();
  routines::Run(Phase::EndOfFrame);
  world.EndFrame();
}

}  // namespace quillomar
