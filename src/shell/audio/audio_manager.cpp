/*
 * Plays one-off sounds and owns the objects that all sounds live on. Each effect gets a child
 * object with its own source, destroyed by timer once the clip and its delay are over. Tracked
 * music uses child objects too, so StopAll, Pause and Resume reach both kinds through the
 * children, while the background source sits on the manager's own object and is handled apart.
 * Created must run first, because it sets the shared instance and the background source.
 */
#include "shell/audio/audio_manager.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/resources.h"
#include "engine/render/camera.h"

namespace quillomar {
namespace {

bool IsMuted() { return audio::masterVolume() < 0.01f; }

// A negative delay counts as none: a clip of 2 seconds gives 2.5 with a delay of 0.5, and 2 with a
// delay of -1.
float SecondsUntilEnd(const AudioClip& clip, float delay) {
  return clip.length() + std::max(delay, 0.f);
}

}  // namespace

Ref<AudioManager> AudioManager::Instance() {
  if (m_instance) return m_instance;
  const Ref<AudioManager> manager = Object::Create("[AudioManager]")->Add<AudioManager>();
  // While a scene is being built, creation would otherwise wait for the rest of it.
  if (!m_instance) manager->Created();
  return manager;
}

AudioManager::AudioManager() {
  OnMessage("Pause", &AudioManager::Pause);
  OnMessage("Resume", &AudioManager::Resume);
}

// Keeps the first manager and destroys the object of a later one. A second run on the same manager
// changes nothing, which matters because Instance may call this directly.
void AudioManager::Created() {
  if (m_instance) {
    if (m_instance.get() != this) Destroy(object());
    return;
  }
  m_instance = this;
  object()->name = "[AudioManager]";
  object()->persistent = true;
  // A source that is already on the object keeps its own settings; only one added here is set to
  // loop.
  m_musicAS = object()->Get<AudioSource>();
  if (!m_musicAS) {
    m_musicAS = object()->Add<AudioSource>();
    m_musicAS->loop = true;
  }
}

float AudioManager::volume() const { return audio::masterVolume(); }

void AudioManager::SetVolume(float volume) { audio::SetMasterVolume(volume); }

Ref<AudioSource> AudioManager::PlaySoundEffect(const std::string& resourcePath, float volume,
                                               float delay) {
  // Tested before the load, so a muted game neither loads the clip nor warns that it is missing.
  if (IsMuted()) return {};
  const AudioClipPtr clip = resources::LoadSound(resourcePath);
  if (!clip) {
    log::Warning("Sound not found: " + resourcePath);
    return {};
  }
  // The effect's object is named after the clip, which is how StopSoundEffect finds it.
  clip->name = resourcePath;
  return PlaySoundEffect(clip, volume, delay);
}

Ref<AudioSource> AudioManager::PlaySoundEffect(AudioClipPtr clip, float volume, float delay) {
  if (!clip || IsMuted()) return {};
  return StartEffect(std::move(clip), volume, delay);
}

float AudioManager::PlaySoundEffectWithCallBack(const std::string& resourcePath, float volume,
                                                float delay, Callback callBack) {
  return PlaySoundEffectWithCallBack(resources::LoadSound(resourcePath), volume, delay,
                                     std::move(callBack));
}

float AudioManager::PlaySoundEffectWithCallBack(AudioClipPtr clip, float volume, float delay,
                                                Callback callBack) {
  if (!clip) return 0;
  StartEffect(clip, volume, delay);
  // The routine runs on the manager and not on the effect's object, so ending the effect early
  // does not cancel the callback.
  StartRoutine(After(SecondsUntilEnd(*clip, delay), std::move(callBack)));
  return clip->length() + delay;
}

void AudioManager::StopSoundEffect(const std::string& resourcePath) {
  for (const Ref<AudioSource>& source : object()->GetAllInChildren<AudioSource>()) {
    // Destroying the background source's object would take the whole manager with it. Looping
    // sources are left to the music methods.
    if (source == m_musicAS || source->loop) continue;
    if (source->name().find(resourcePath) != std::string::npos) return Destroy(source->object());
  }
}

void AudioManager::RandomPlaySoundEffect(const std::string& resourcePath, float p, float delay) {
  // The draw is a whole number of hundredths from 0 to 0.99. A `p` of 0.25 beats the 25 draws from
  // 0 to 0.24, 0 beats none and 1 beats them all.
  if (p > static_cast<float>(random::Int(0, 100)) / 100) PlaySoundEffect(resourcePath, 1, delay);
}

void AudioManager::StopAll(bool stopBgMusic) {
  for (const auto& [guid, source] : m_musicAudio) {
    if (source) source->Stop();
  }
  // Both maps are emptied along with the children, so no later lookup or sweep meets a source that
  // is on its way out.
  m_musicAudio.clear();
  m_musicPathAudio.clear();
  for (const Ref<Object>& sound : object()->children()) Destroy(sound);
  if (stopBgMusic) StopBgMusic();
}

void AudioManager::Pause() {
  for (const Ref<Object>& sound : object()->children()) {
    if (const auto source = sound->Get<AudioSource>()) source->Pause();
  }
}

void AudioManager::Resume() {
  for (const Ref<Object>& sound : object()->children()) {
    if (const auto source = sound->Get<AudioSource>()) source->Play();
  }
}

// Being a child of the manager is what puts a sound within reach of StopAll, Pause, Resume and
// StopSoundEffect.
Ref<AudioSource> AudioManager::AddSound(std::string name, AudioClipPtr clip, float volume) {
  const Ref<Object> sound = Object::Create(std::move(name), object());
  if (const Ref<Camera> camera = Camera::main()) sound->SetPosition(camera->object()->position());
  const Ref<AudioSource> source = sound->Add<AudioSource>();
  source->clip = std::move(clip);
  source->volume = volume;
  return source;
}

// The clip must not be null, since its name and length are read here; the callers test it first.
Ref<AudioSource> AudioManager::StartEffect(AudioClipPtr clip, float volume, float delay) {
  const Ref<AudioSource> source = AddSound(clip->name, clip, volume);
  source->Play(std::max(delay, 0.f));
  // This timer is what removes an effect that runs its course, as the sweep in PhysicsTick covers
  // tracked music only.
  Destroy(source->object(), SecondsUntilEnd(*clip, delay));
  return source;
}

}  // namespace quillomar
