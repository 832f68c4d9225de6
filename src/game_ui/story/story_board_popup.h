#pragma once

#include <string>

#include "shell/popups/base_pop_up.h"

namespace quillomar {

/// Shows a story's picture while a sound plays, and closes by itself.
class StoryBoardPopup : public BasePopUp {
 public:
  static Ref<StoryBoardPopup> ShowStoyBoard(std::string bgurl, std::string txtInfoUrl,
                                            std::string sounds, float soundTime);

  /// The picture, and a second one with its words. Either stays empty when its file is missing.
  Ref<RawImage> bg, txtInfo;
  /// In the streaming-assets folder. A board without words leaves the second empty.
  std::string bgUrl, txtInfoUrl;
  std::string sound;
  /// Seconds from the body's arrival until it closes.
  float soundTime = 0;

  Routine OpenSequence() override;
  void OnStart() override;
  void OnShow() override;
  void Close() override;

 private:
  TexturePtr Preloaded(const std::string& url) const;

  RoutineId m_scheduledClose = 0;
};

}  // namespace quillomar
