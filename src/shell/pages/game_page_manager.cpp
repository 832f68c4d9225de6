/*
 * Takes a level page from preload to finish. Once the pictures are in, Init prepares the page
 * while the loading screen still hides it, and OnLoadingRemoved follows when that screen has
 * faded. SetLevelComplete stores the progress, celebrates for two seconds and asks for the map.
 * The praise methods share one call counter and the index of the last voice.
 */
#include "shell/pages/game_page_manager.h"

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/resources.h"
#include "shell/audio/audio_manager.h"
#include "shell/block_layer.h"
#include "shell/loading/loading.h"
#include "shell/unlock_manager.h"

namespace quillomar {
namespace {

// A field keeps its value when the scene has no object of that name.
template <class T>
void TakeFromScene(std::string_view objectName, Ref<T>& field) {
  if (const Ref<Object> found = scene::Find(objectName)) field = found->Get<T>();
}

}  // namespace

void GamePageManager::Created() {
  gamePageInstance = this;
  TakeFromScene("leveldone", levelfinishParticle);
  TakeFromScene("tooldone_fullscreen", quanpingParticle);
  TakeFromScene("tool_small", quanpingsmallParticle);
  TakeFromScene("GameView", baseGameViewController);
  TakeFromScene("Canvas", baseGameUIController);
  currentLevelIndex = GetLevelIndex();
}

void GamePageManager::PreLoadComplete() {
  BasePageManager::PreLoadComplete();
  Init();
  RemoveLoading();
}

void GamePageManager::RemoveLoading() {
  const Ref<Loading> loading = Loading::current;
  // With no screen to wait for, the page goes on at once. Otherwise the listener is added before
  // Remove starts the fade, so it cannot miss the event.
  if (!loading) return OnLoadingRemoved();
  loading->OnRemoved.Add(this, [this](Ref<Loading>) { OnLoadingRemoved(); });
  loading->Remove();
}

void GamePageManager::SetLevelComplete() { StartRoutine(CompleteLevel()); }

Routine GamePageManager::CompleteLevel() {
  UnlockManager::instance().SetUnlockRoleIndex(currentLevelIndex + 1);
  UnlockManager::instance().SaveLvCompleteCount();
  AudioManager::Instance()->PlaySoundEffect("UI/all_done");
  if (levelfinishParticle) levelfinishParticle->Play();
  BlockLayer::Show("BlockLayer2");
  co_await Seconds(2);
  BlockLayer::Remove(0);
  Loading::Create("MapPage", 0.5f);
}

void GamePageManager::PlayRandomSound() {
  // The counter starts at 3. With `randCount` at 3, the first call makes it 4, which wraps to 0
  // and praises; the next two give 1 and 2 and stay silent; the fourth reaches 3 and wraps again.
  if (++m_randCount >= randCount) m_randCount = 0;
  if (m_randCount == 0) Praise();
}

void GamePageManager::PlayRandomSoundImmediately() {
  // May pass `randCount` here, since PlayRandomSound tests with >= and wraps it at its next call.
  ++m_randCount;
  Praise();
}

void GamePageManager::Praise() {
  const int count = static_cast<int>(sounds.size());
  if (count == 0) return;
  const int last = m_soundIndex;
  // Draws again while the last voice comes up. With a single voice that would never end, hence the
  // test of the count.
  do {
    m_soundIndex = random::Int(0, count);
  } while (count > 1 && m_soundIndex == last);
  PlayAudio(sounds[m_soundIndex]);
}

void GamePageManager::PlayAudio(const std::string& path, bool addRandomCount) {
  if (addRandomCount) ++m_randCount;
  if (!m_soundAudio) m_soundAudio = object()->Add<AudioSource>();
  if (const AudioClipPtr voice = resources::LoadSound(path)) m_soundAudio->PlayOneShot(voice);
}

void GamePageManager::StopSound() {
  if (m_soundAudio) m_soundAudio->Stop();
}

void GamePageManager::ShowFingerTip() {
  if (fingerTip) fingerTip->SetActive(true);
}

void GamePageManager::ShowFingerTip(Vec3 worldPos) {
  ShowFingerTip();
  if (fingerTip) fingerTip->SetPosition(worldPos);
}

void GamePageManager::HideFingerTip() {
  if (fingerTip) fingerTip->SetActive(false);
}

void GamePageManager::PlayQuanpingsmallParticleAt(Vec3 position, bool newParticle) {
  Ref<Emitter> sparkle = quanpingsmallParticle;
  if (newParticle) {
    const Ref<Object> copy = sparkle->object()->Copy();
    sparkle = copy->Get<Emitter>();
    // The copy is made for one sparkle and lives for one duration of its style; the scene's own
    // emitter is neither moved nor destroyed.
    StartRoutine(DelayCallBack(sparkle->style.duration, [copy] { Destroy(copy); }));
  }
  sparkle->object()->SetPosition(position);
  sparkle->Play();
  AudioManager::Instance()->PlaySoundEffect("UI/shiny");
}

void GamePageManager::PlayQuanpingsmallParticleAt(ObjectOf place, bool newParticle) {
  PlayQuanpingsmallParticleAt(place->position(), newParticle);
}

}  // namespace quillomar
