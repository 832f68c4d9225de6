#pragma once

#include <map>
#include <string>

#include "engine/core/object.h"
#include "shell/event_names.h"

namespace quillomar {

class Image;
class Text;

/// The bar that shows how far a task has come. It fills smoothly, never goes back, and closes
/// itself when full. Each task has a key, and one key is on display at a time. Tools drive it over
/// the event bus.
class ProgressIndicator : public Component {
 public:
  static constexpr const char* EVENT_SHOW_PROGRESS = events::EVENT_SHOW_PROGRESS;
  static constexpr const char* EVENT_HIDE_PROGRESS = events::EVENT_HIDE_PROGRESS;
  static constexpr const char* EVENT_SET_PROGRESS = events::EVENT_SET_PROGRESS;
  static constexpr const char* EVENT_RESET_PROGRESS = events::EVENT_RESET_PROGRESS;
  static constexpr const char* EVENT_ANIMATION_PROGRESS = events::EVENT_ANIMATION_PROGRESS;

  Ref<Image> background;
  Ref<Image> progress;
  /// Rides on the edge of the fill. Optional.
  Ref<Object> mark;
  Ref<Text> text;
  /// Fill added in a frame.
  float m_speed = 0.015f;
  Event<> OnProgressFillDone;

  /// Resumes where the key was left. A finished key is never shown again.
  void showProgress(const std::string& key);
  void hideProgress(Callback callback = nullptr);
  /// The first value for an unknown key only registers the key.
  void setProgress(const std::string& key, float percent);
  void resetProgress();
  /// The key counts as finished afterwards.
  void resetProgress(const std::string& key);
  void addProgressKey(const std::string& key);
  /// Marks the key as finished.
  void removeProgressKey(std::string key);
  /// Puts a key on display at `percent`, at once.
  void swithProgress(const std::string& key, float percent);
  /// Fills over `dt` seconds without a key, and then hides.
  void progressFromTo(float f_from, float f_to, float dt);
  /// The key's target; 0 for an unknown key.
  float GetProgress(const std::string& key) const;

  void Enabled() override;
  void Started() override;
  void Tick() override;
  void Disabled() override;

 private:
  void SetFill(float fill);
  void MoveMarkToFill();
  void HideAndReset();

  float m_tempAddPercent = 0;
  std::string m_currentProgressKey;
  std::map<std::string, float> progressDic, completedProgressDic;
  Vec2 markStartPos{0, 0};
  float barWidth = 0;
  Ref<Object> markRectTransform;
};

}  // namespace quillomar
