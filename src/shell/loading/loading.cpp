/*
 * Carries the game from one scene to the next under a screen that outlives both. Open covers the
 * old scene, waits and shows an animation; LoadScene then goes through the transit scene into the
 * next one. The screen stays until Remove is called, which fades through black and destroys it.
 * `current` is set in Created and cleared in FadeAway, and a Create in between gets the live
 * screen.
 */
#include "shell/loading/loading.h"

#include "engine/core/event_bus.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/loading/input_util.h"

namespace quillomar {
namespace {

constexpr char kTransitScene[] = "LoadingPage";

// The world depth of the main camera's near plane. A camera at z -10 with a near clip of 0.3 gives
// -9.7, and CoverScene then puts the screen one unit further, at -8.7. Without a camera it counts
// as 0.
float NearPlane() {
  const Ref<Camera> camera = Camera::main();
  return camera ? camera->object()->position().z + camera->nearClip : 0;
}

bool CheckSceneExists(const std::string& name) {
  if (!scene::Exists(name)) log::Error("No scene named \"" + name + "\" to go to");
  return scene::Exists(name);
}

}  // namespace

Ref<Loading> Loading::Create(std::string nextScene, float delay) {
  if (current) return current;
  const Ref<Object> screen = Instantiate("Loading");
  if (!screen) return {};
  const Ref<Loading> loading = screen->Get<Loading>();
  loading->nextScene = std::move(nextScene);
  loading->delay = delay;
  return loading;
}

void Loading::Created() {
  object()->persistent = true;
  // Behind the camera until it starts, because the caller has yet to say which animation to show.
  object()->SetPosition({Vec2(object()->position()), NearPlane() - 100});
  current = this;
  InputUtil::isOnUI = true;
  if (transitionAnim) transitionAnim->SetActive(false);
  if (studioAnim) studioAnim->SetActive(false);
}

void Loading::Started() { StartRoutine(Open()); }

void Loading::Remove() {
  // The exchange returns the old value, so the first call starts the fade and later calls do
  // nothing.
  if (!std::exchange(m_removing, true)) StartRoutine(FadeAway());
}

void Loading::CheckAdShow() {
  if (nextScene.empty()) {
    Remove();
  } else {
    StartRoutine(LoadScene());
  }
}

Routine Loading::Open() {
  block->color = kClear;
  CoverScene();
  co_await Seconds(delay);
  if (isLaunchLoading || !transitionAnim) {
    if (studioAnim) studioAnim->SetActive(true);
    AudioManager::Instance()->PlaySoundEffect("UI/loading");
  } else {
    if (studioAnim) studioAnim->SetActive(false);
    transitionAnim->SetActive(true);
    co_await EndOfFrame();
    co_await EndOfFrame();
    co_await Seconds(1.5f);
  }
  OnLoadStart.Raise(this);
  if (!nextScene.empty()) StartRoutine(LoadScene());
}

Routine Loading::LoadScene() {
  // Found out now, the player keeps the scene that is there.
  if (!CheckSceneExists(kTransitScene) || !CheckSceneExists(nextScene)) co_return Remove();

  // Comes before the switch, so that listeners which the next scene adds while it loads are kept.
  bus::RemoveAll();
  co_await SwitchTo(kTransitScene);
  co_await EndOfFrame();
  co_await EndOfFrame();
  resources::UnloadUnused();
  co_await Seconds(3);
  if (nextDelay > 0) co_await Seconds(nextDelay);

  OnLoading.Raise(this);
  co_await SwitchTo(nextScene);
  // The blocker was a child of the old scene's canvas and went with it, and the new scene may have
  // its camera at another depth, so the screen is placed and the canvas blocked again.
  CoverScene();
  co_await EndOfFrame();
  m_ao.reset();
  OnLoadEnd.Raise(this);
}

Routine Loading::SwitchTo(std::string sceneName) {
  m_ao.emplace(sceneName);
  while (m_ao && !m_ao->isDone()) co_await NextFrame();
}

Routine Loading::FadeAway() {
  co_await tween::Fade(block, 1, tweenTime);
  // Done while the block is fully opaque, so the content is not seen to vanish and the second fade
  // uncovers the new scene.
  Destroy(content);
  co_await tween::Fade(block, 0, tweenTime);
  // Cleared before OnRemoved is raised, so that a listener's call to Create makes a new screen
  // instead of getting this one.
  current = nullptr;
  OnRemoved.Raise(this);
  Destroy(object());
  // A listener may have asked for the next screen already.
  InputUtil::isOnUI = static_cast<bool>(current);
  if (m_canvasBlock) Destroy(m_canvasBlock->object());
}

void Loading::CoverScene() {
  object()->SetPosition({0, 0, NearPlane() + 1});
  const Ref<Object> sceneCanvas = scene::FindWithTag("Canvas");
  if (!sceneCanvas) {
    log::Warning("The scene \"" + scene::name() + "\" has no object tagged \"Canvas\" to block");
    return;
  }
  m_canvasBlock = Object::Create("___block", sceneCanvas)->Add<Image>();
  m_canvasBlock->color = kClear;
  m_canvasBlock->object()->sizeDelta = {2048, 2048};
}

}  // namespace quillomar
