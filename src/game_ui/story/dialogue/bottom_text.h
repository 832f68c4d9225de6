#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "interaction/ui_touch_scale.h"

namespace quillomar {

/// The caption box at the bottom of a story: it comes in with the speaker's head, types the
/// caption, in two pages if it is long, and offers a next button.
class BottomText : public Component {
 public:
  /// Whether the whole box slides up from below, or its content grows.
  enum class AppearAniamtion { MOVE, SCALE };

  /// Sent by the next button.
  static constexpr char EVENT_SKIP_TEXT[] = "EVENT_SKIP_TEXT";
  /// (string text, float seconds of typing)
  static constexpr char EVENT_SHOW_TIMELINE_TEXT[] = "EVENT_SHOW_TIMELINE_TEXT";
  static constexpr char EVENT_HIDE_TIMELINE_TEXT[] = "EVENT_HIDE_TIMELINE_TEXT";
  /// (float delay)
  static constexpr char EVENT_HIDE_TIMELINE_TEXT_DELAY[] = "EVENT_HIDE_TIMELINE_TEXT_DELAY";

  Ref<Text> bottomText;
  Ref<Image> bgImage;
  /// May be empty. It is also offered while the box is away, so it must not move or shrink with it.
  Ref<UITouchScale> btnNext;
  /// May be empty.
  Ref<Image> headIcon;
  /// For the SCALE style.
  Ref<Object> content;
  /// Offers the next button as soon as a caption is typed.
  bool autoShowNext = false;
  Event<> OnNextClick;
  AppearAniamtion appearAnimation = AppearAniamtion::MOVE;

  /// `right` puts the words on the right, and so the head on the left.
  void ShowText(const std::string& text, float animationTime, bool right);
  /// On the side of the last caption.
  void ShowText(const std::string& text, float time);
  void HideText() { HideTextDelay(0); }
  void HideTextDelay(float delay);

  void ShowNext() { GrowNext(0); }
  void HideNext();
  void NextClick();

  void Created() override { _curRectTransform = object(); }
  void Enabled() override;
  void Started() override;
  void Disabled() override;

 private:
  void ShowPage(const std::string& page, float typingTime, float timeLeft);
  void BringIn();
  void GrowNext(float delay);
  void ParkHead();
  /// Which way the head comes in from: -1 is the left.
  float headSide() const { return _defaultDirection ? -1 : 1; }

  Ref<Image> _btnNextImage;
  /// What slides, in the MOVE style.
  Ref<Object> _curRectTransform;
  bool _defaultDirection = true;
  std::string _cacheText;
};

}  // namespace quillomar
