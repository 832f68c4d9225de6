/*
 * Plays one clip at a time by writing the values of its tracks to the bones. Play, PlayOnce and
 * SetClipIndex all end in Begin, which notes where the bones stand and shows the first pose at
 * once. From then on AnimationTick moves m_time forward, has Pose write the bones, and calls the
 * cues and at last m_onComplete, so these find the bones already in their new pose.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/track.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace quillomar {

void Skeleton::Play(std::string_view clip, float crossFade) {
  if (const Clip* found = Require(clip)) Begin(*found, found->loops, crossFade, nullptr);
}

void Skeleton::PlayOnce(std::string_view clip, Callback onComplete, float crossFade) {
  if (const Clip* found = Require(clip)) Begin(*found, false, crossFade, std::move(onComplete));
}

void Skeleton::SetClipIndex(int index) {
  // The same index is left alone even after its clip has ended, so this does not replay it.
  if (index == m_clipIndex) return;
  if (index < 0 || index >= std::ssize(clips)) {
    return log::Error(fmt::format("{} has no clip number {}", Describe(), index));
  }
  Begin(clips[index], clips[index].loops, 0, nullptr);
}

const Clip* Skeleton::FindClip(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

std::string_view Skeleton::clipName() const {
  return m_clipIndex < 0 ? std::string_view() : clips.at(m_clipIndex).name;
}

bool Skeleton::isPlaying() const { return m_playing; }

void Skeleton::Started() {
  if (m_clipIndex < 0 && !autoPlay.empty()) Play(autoPlay);
}

void Skeleton::AnimationTick() {
  if (!m_playing) return;
  const double before = m_time;
  m_time += clock::deltaTime() * timeScale;
  // Settled before Pose, which shows the exact end of the clip once this is false.
  m_playing = m_loops || m_time + clock::kSlack < clips.at(m_clipIndex).duration;
  Pose();
  for (const Cue& cue : clips.at(m_clipIndex).cues) {
    // A tick covers the time from `before` up to but not including m_time: one from 0.48 to 0.52
    // calls a cue at 0.5, and the next does not. If a cue begins another clip, m_time is back at 0
    // and the remaining cues are passed over.
    if (before <= cue.time && cue.time < m_time) cue.call();
  }
  // Emptied before the call, so that a callback which starts another clip does not lose the new
  // m_onComplete.
  if (!m_playing && m_onComplete) std::exchange(m_onComplete, nullptr)();
}

const Clip* Skeleton::Require(std::string_view clip) const {
  const Clip* found = FindClip(clip);
  if (!found) log::Error(fmt::format("{} has no clip \"{}\"", Describe(), clip));
  return found;
}

void Skeleton::Begin(const Clip& clip, bool loops, float crossFade, Callback onComplete) {
  // The clip must be an element of `clips`, as its index comes from its address.
  m_clipIndex = static_cast<int>(&clip - clips.data());
  m_playing = true;
  // A repeating clip of no length would have Pose take a remainder by 0.
  m_loops = loops && clip.duration > 0;
  m_time = 0;
  m_crossFade = crossFade;
  m_onComplete = std::move(onComplete);
  m_fadeFrom.clear();
  for (const Track& track : clip.tracks) {
    // Read before Pose overwrites the bones. A track without a bone gets an entry too, as Pose
    // looks them up by the track's index.
    m_fadeFrom.push_back(track.bone ? animation::Read(*track.bone, track.channel) : 0);
  }
  Pose();
}

void Skeleton::Pose() const {
  const Clip& clip = clips.at(m_clipIndex);
  // At 5.5 seconds, a repeating clip of 2 seconds stands at 1.5.
  const double sinceStart = m_loops ? std::fmod(m_time, clip.duration) : m_time;
  const float time = m_playing ? static_cast<float>(sinceStart) : clip.duration;
  // With a crossFade of 0 this is false from the start, so nothing is divided by it.
  const bool fading = m_playing && m_time < m_crossFade;

  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const Track& track = clip.tracks[i];
    if (!track.bone || track.keys.empty()) continue;
    float value = animation::ValueAt(track, time);
    // A blended display index would flash the pictures that lie between the two.
    if (fading && track.channel != Channel::DisplayIndex) {
      float from = m_fadeFrom.at(i);
      // Moves the start to within half a turn of the goal: from 350 degrees to 10 it blends from
      // -10, by 20 degrees and not by 340.
      if (track.channel == Channel::Angle) from = value + ShortestTurn(value, from);
      value = Lerp(from, value, static_cast<float>(m_time) / m_crossFade);
    }
    animation::Write(*track.bone, track.channel, value);
  }
}

}  // namespace quillomar
