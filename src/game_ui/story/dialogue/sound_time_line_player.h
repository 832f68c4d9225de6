#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// Turns a dialogue script into its steps.
class SoundTimeLinePlayer : public Component {
 public:
  struct SoundEffect {
    float delay = 0;
    std::string path;
  };

  /// One step, with its fields in the order of the script's columns. Any may be empty.
  struct TimeLineData {
    /// The caption's side: "Left", "Right" or "None".
    std::string direction;
    /// The picture of the speaker's head.
    std::string role;
    /// Seconds before the voice.
    float delay = 0;
    /// The voice and its caption.
    std::string filePath, text;
    /// The clip for every character that has it, and the one that follows it.
    std::string animation, endAnimation;
    /// The name of the object that the child taps to go on.
    std::string interaction;
    std::vector<SoundEffect> soundEffects;
  };

  /// Made on first use.
  static Ref<SoundTimeLinePlayer> Instance();

  /// A script with a short row or a bad number gives no steps, and an error that names `fileName`.
  std::vector<TimeLineData> ReadVoiceData(const std::string& csvString,
                                          const std::string& fileName = "script") const;
  /// From such as "0.5,UI/shiny;2,Vo/coin". Throws invalid_argument for a bad entry.
  static std::vector<SoundEffect> DecodeSoundEffect(const std::string& text);

  void Created() override;

 private:
  static inline Ref<SoundTimeLinePlayer> m_instance;
};

using TimeLineData = SoundTimeLinePlayer::TimeLineData;

}  // namespace quillomar
