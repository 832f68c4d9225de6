#pragma once

#include <map>
#include <string>

#include "game_ui/story/dialogue/bottom_text.h"

namespace quillomar {

/// Lets a voice line be heard and read at once, and cuts it short on "EVENT_SKIP_TEXT".
class AudioHelper : public Component {
 public:
  /// Made on first use. It goes with its scene.
  static Ref<AudioHelper> Instance();

  /// Without one, captions go out as "EVENT_SHOW_TIMELINE_TEXT".
  Ref<BottomText> bottomText;

  /// Answers the clip's length in seconds, or 0 when it is missing.
  float PlaySoundEffect(const std::string& path, float volume, float delay);
  /// The same for a line with a caption. `callBack` comes once: when the line ends or is skipped,
  /// or at once when the clip is missing. Asking for a line that is still pending ends that first.
  float PlaySoundEffectWithText(const std::string& path, const std::string& text, bool dirRight,
                                Callback callBack);
  /// Runs the pending callback of the path `key`, and forgets it.
  void ExcuteCallBack(const std::string& key);
  /// Ends one pending line.
  void Skip();

  void Created() override;
  void Enabled() override;
  void Disabled() override;

 private:
  struct Line {
    /// Tells it from an earlier, skipped playing of the same clip, whose end still gets reported.
    int number;
    Callback callBack;
  };

  void EndLine(std::string path);
  bool IsPending(const std::string& path, int number) const;

  static inline Ref<AudioHelper> m_instance;

  std::map<std::string, Line> _soundEffectCallBack;
  int m_lineCount = 0;
};

}  // namespace quillomar
