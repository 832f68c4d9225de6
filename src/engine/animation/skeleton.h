#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/ease.h"

namespace quillomar {

/// A picture of a character: one out of several, by its display index, in a colour.
class Slot : public SpriteRenderer {
 public:
  explicit Slot(std::vector<SpritePtr> displays = {}, int displayIndex = 0);

  const std::vector<SpritePtr>& displays() const { return m_displays; }
  int displayIndex() const { return m_displayIndex; }
  /// An index out of range, such as -1, shows nothing.
  void SetDisplayIndex(int index);

  void CopyTo(Object& copy) const override;

 private:
  std::vector<SpritePtr> m_displays;
  int m_displayIndex = -1;
};

/// What a track drives: a bone's local placement, or the picture on the bone.
enum class Channel { X, Y, Angle, Scale, ScaleX, ScaleY, Alpha, DisplayIndex };

struct Key {
  float time;
  float value;
  /// How the value travels here from the key before. A display index always jumps.
  Ease ease = Ease::InOutSine;
};

/// Holds its first value before the first key and its last after the last.
struct Track {
  Ref<Object> bone;
  Channel channel;
  std::vector<Key> keys;
};

/// Something to do as a clip passes `time`, such as starting particles. Repeats do not call it
/// again.
struct Cue {
  float time;
  Callback call;
};

struct Clip {
  std::string name;
  float duration = 1;
  /// Whether it repeats when nobody asks for a number of plays.
  bool loops = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues = {};
};

/// The one player of every animated character and prop. Bones are objects below it. What a clip has
/// no track for stays as it is.
class Skeleton : public Component {
 public:
  std::vector<Clip> clips;
  /// Played as soon as the skeleton starts, unless another has been asked for.
  std::string autoPlay;
  float timeScale = 1;

  /// Plays a clip from its start, repeating if the clip says so, and blends into it from the
  /// present pose over `crossFade` seconds. An unknown name logs an error.
  void Play(std::string_view clip, float crossFade = 0);
  /// Plays it once. `onComplete` is dropped if another clip takes over first.
  void PlayOnce(std::string_view clip, Callback onComplete = nullptr, float crossFade = 0);
  /// Plays the clip of that index, unless it was asked for last: safe to call in every frame.
  void SetClipIndex(int index);

  /// Null when there is none.
  const Clip* FindClip(std::string_view clip) const;
  /// The clip asked for last, even if it has ended; "" before the first.
  std::string_view clipName() const;
  bool isPlaying() const;

  void Started() override;
  void AnimationTick() override;

 private:
  /// Logs an error when there is none.
  const Clip* Require(std::string_view clip) const;
  void Begin(const Clip& clip, bool loops, float crossFade, Callback onComplete);
  void Pose() const;

  int m_clipIndex = -1;
  bool m_playing = false;
  bool m_loops = false;
  /// Since the clip began, over all its repeats.
  double m_time = 0;
  float m_crossFade = 0;
  /// Where each track's channel stood when the clip began.
  std::vector<float> m_fadeFrom;
  Callback m_onComplete;
};

}  // namespace quillomar
