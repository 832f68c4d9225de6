/*
 * Moves the caption box with tweens. Showing a text brings in the box and the head and types the
 * first page; the end of the typing leads to the cached second page or, if wanted, to the next
 * button. A new caption stops the typing of the one before it. The timeline events end in the same
 * methods as direct calls.
 */
#include "game_ui/story/dialogue/bottom_text.h"

#include <algorithm>

#include "engine/core/event_bus.h"
#include "engine/ui/markup.h"
#include "game_ui/story/code_units.h"
#include "game_ui/story/grow_button.h"

namespace quillomar {
namespace {

constexpr float kHiddenY = -250;
constexpr float kShownY = 50;
constexpr float kHeadParkedX = 470;
constexpr float kHeadTravel = 230;
constexpr Color kCaptionColor = Color::Hex(0xb56625);
constexpr int kPageLength = 130;

/// How many whole letters lie within the first page's code units.
int LettersOnFirstPage(std::string_view text) {
  // The stretch from the start of the text to a letter's end only grows, so a binary search finds
  // the first letter that ends beyond the page. Markup in front of a letter counts too, and a
  // two-unit letter that would end at 131 goes whole to the next page.
  const std::vector<markup::Letter> letters = markup::Read(text, 0);
  const auto beyond = std::ranges::partition_point(letters, [&](const markup::Letter& letter) {
    return CountCodeUnits({text.data(), letter.bytes.data() + letter.bytes.size()}) <= kPageLength;
  });
  return static_cast<int>(beyond - letters.begin());
}

}  // namespace

void BottomText::Enabled() {
  bus::Listen(EVENT_SHOW_TIMELINE_TEXT, this,
              [this](const std::string& text, float time) { ShowText(text, time); });
  bus::Listen(EVENT_HIDE_TIMELINE_TEXT, this, &BottomText::HideText);
  bus::Listen(EVENT_HIDE_TIMELINE_TEXT_DELAY, this, &BottomText::HideTextDelay);
}

void BottomText::Disabled() {
  bus::Remove(EVENT_SHOW_TIMELINE_TEXT, this);
  bus::Remove(EVENT_HIDE_TIMELINE_TEXT, this);
  bus::Remove(EVENT_HIDE_TIMELINE_TEXT_DELAY, this);
}

void BottomText::Started() {
  if (appearAnimation == AppearAniamtion::SCALE) {
    content->localScale = {0, 0, 0};
  } else {
    _curRectTransform->SetAnchoredPosition({_curRectTransform->anchoredPosition().x, kHiddenY});
  }
  if (btnNext) {
    btnNext->animable = false;
    btnNext->onTouchClick.Add(this, &BottomText::NextClick);
    _btnNextImage = btnNext->object()->Get<Image>();
    CollapseButton(_btnNextImage);
  }
  if (headIcon) {
    ParkHead();
    bottomText->color = kCaptionColor;
  }
}

void BottomText::ShowText(const std::string& text, float animationTime, bool right) {
  _defaultDirection = right;
  ShowText(text, animationTime);
}

void BottomText::ShowText(const std::string& text, float time) {
  // The second page of an interrupted caption must not follow this one.
  _cacheText.clear();
  const int length = CountCodeUnits(text);
  if (length <= kPageLength) return ShowPage(text, time, 0);

  const int letters = LettersOnFirstPage(text);
  _cacheText = markup::LettersAfter(text, letters);
  // The time is shared out by length: 260 units in 4 seconds give the first page 4 * 130 / 260 = 2
  // seconds, and leave 2 for the rest.
  const float typingTime = time * kPageLength / static_cast<float>(length);
  ShowPage(markup::FirstLetters(text, letters), typingTime, time - typingTime);
}

void BottomText::ShowPage(const std::string& page, float typingTime, float timeLeft) {
  BringIn();
  bottomText->text.clear();
  tween::Stop(bottomText);
  const Ref<BottomText> self = this;
  tween::Type(bottomText, page, typingTime).Eased(Ease::Linear).Delayed(0.2f).OnComplete([=] {
    // The exchange empties the cache while handing over the rest, so the second page ends in the
    // other branch. That page takes all that is left, however long.
    if (!self->_cacheText.empty()) {
      self->ShowPage(std::exchange(self->_cacheText, {}), timeLeft, 0);
    } else if (self->autoShowNext) {
      self->GrowNext(0.5f);
    }
  });
}

void BottomText::BringIn() {
  bgImage->object()->localScale.x = _defaultDirection ? 1 : -1;
  if (headIcon) {
    ParkHead();
    // With the words on the right, the head is parked at -470 and moves by +230, so it stops at
    // -240. Parking it first matters, because the move is relative.
    tween::AnchoredMoveX(headIcon, -headSide() * kHeadTravel, 0.5f)
        .Relative()
        .Eased(Ease::OutBack)
        .Delayed(0.5f);
  }
  // A delayed fade from HideTextDelay may still be waiting, and would take away the background of
  // the new caption.
  tween::Stop(bgImage);
  tween::Fade(bgImage, 1, 0.3f);
  if (appearAnimation == AppearAniamtion::SCALE) {
    tween::Finish(content);
    tween::Scale(content, 1, 0.3f);
  } else {
    tween::Stop(_curRectTransform);
    tween::AnchoredMoveY(_curRectTransform, kShownY, 0.3f);
  }
}

void BottomText::ParkHead() {
  const Ref<Object> head = headIcon->object();
  tween::Stop(head);
  head->SetAnchoredPosition({headSide() * kHeadParkedX, head->anchoredPosition().y});
}

void BottomText::HideTextDelay(float delay) {
  HideNext();
  if (headIcon) {
    tween::Stop(headIcon->object());
    tween::AnchoredMoveX(headIcon, headSide() * kHeadParkedX, 0.2f).Eased(Ease::InBack);
  }
  // A page that is still being typed must not go on to its second page or the next button while
  // the box leaves.
  tween::Stop(bottomText);
  tween::Stop(bgImage);
  tween::Fade(bgImage, 0, 0.1f).Delayed(delay);
  if (appearAnimation == AppearAniamtion::SCALE) {
    tween::Finish(content);
    tween::Scale(content, 0, 0.2f);
  } else {
    // A box that is still rising must not outlast the slide down.
    if (delay <= 0) tween::Stop(_curRectTransform);
    const Tween slide = tween::AnchoredMoveY(_curRectTransform, kHiddenY, 0.2f).Delayed(delay);
    // The words stay readable until the box is down.
    slide.OnComplete([label = bottomText] { label->text.clear(); });
  }
}

void BottomText::GrowNext(float delay) {
  if (!_btnNextImage) return;
  CollapseButton(_btnNextImage);
  GrowButton(_btnNextImage, 0.7f).Delayed(delay);
}

void BottomText::HideNext() {
  if (!_btnNextImage) return;
  _btnNextImage->raycastTarget = false;
  CollapseButton(_btnNextImage);
}

// The skip event goes out before OnNextClick, because a voice line begun by one of that event's
// listeners could otherwise be cut by the skip.
void BottomText::NextClick() {
  HideText();
  bus::Dispatch(EVENT_SKIP_TEXT);
  OnNextClick.Raise();
}

}  // namespace quillomar
