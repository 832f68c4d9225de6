/*
 * Plays captioned slides with two routines. StartDisplay opens the scene and then starts
 * StartText, which steps through the slides; ShowText goes straight to the second. Both routine
 * ids are kept so that Skip can stop the show at whatever point it has reached. `soundIndex`
 * carries the position and is not set back here, so a run after the last slide goes straight to
 * the end.
 */
#include "game_ui/story/slideshow/summary_display_ui.h"

#include "engine/tween/tweens.h"
#include "game_ui/story/dialogue/audio_helper.h"
#include "interaction/ui_touch_scale.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {

void SummaryDisplayUI::Created() {
  const Ref<Object> frame = object()->Find("BG");
  _maskImage = object()->Find("Mask");
  _BGImage = frame->Get<Image>();
  _nextBgImage = object()->Find("FrontBG")->Get<Image>();
  _textBgImage = frame->Find("TextBG")->Get<Image>();
  _nextText = frame->GetInChildren<Text>(Include::Inactive);
  _btnSkip = object()->Find("SkipNextBtn")->Get<Image>();
  _displayParent = frame->Find("DisplayMask/Display");

  // From here to the button's scale, this is the state that StartDisplay animates away from: a
  // plate without size, clear pictures, a frame at double scale and 137 units low, and a button
  // shrunk to nothing.
  _textBgImage->object()->sizeDelta = {0, 0};
  _nextBgImage->color.a = 0;
  _BGImage->color.a = 0;
  frame->localScale = {2, 2, 2};
  frame->SetAnchoredPosition({frame->anchoredPosition().x, -137});
  _btnSkip->object()->localScale = {0, 0, 0};

  Event<>& skipTapped = _btnSkip->object()->Get<UITouchScale>()->onTouchClick;
  skipTapped.RemoveAll();
  skipTapped.Add(this, &SummaryDisplayUI::Skip);
}

void SummaryDisplayUI::Show() { m_displayRoutine = StartRoutine(StartDisplay()); }

void SummaryDisplayUI::ShowText() {
  tween::Fade(_nextBgImage, 0, 0.5f);
  m_textRoutine = StartRoutine(StartText());
}

Routine SummaryDisplayUI::StartDisplay() {
  co_await Seconds(0.5f);
  AudioManager::Instance()->PlaySoundEffect(startSoundPath);
  co_await tween::Tint(_nextBgImage, kWhite, 0.5f);
  co_await Seconds(0.5f);

  tween::AnchoredMoveY(_BGImage, 0, 0.8f);
  tween::Tint(_BGImage, kClear, 0.5f);
  tween::SizeDelta(_textBgImage, {598, 191}, 1.2f);
  // The tweens above run alongside this one, and none outlasts its 1.2 seconds, so waiting for it
  // covers them all.
  co_await tween::Scale(_BGImage, 1, 1.2f);

  m_textRoutine = StartRoutine(StartText());
  co_await Seconds(0.5f);
  tween::Scale(_btnSkip, 1, 1).Eased(Ease::OutBack);
}

Routine SummaryDisplayUI::StartText() {
  // As long as the cover's fade in ShowText, so that fade is over before the first slide.
  co_await Seconds(0.5f);
  // Listeners are checked again before each slide, so the show ends early once they are gone, and
  // the music is still stopped below.
  while (soundIndex < std::ssize(displayStrings) && OnFinished.hasListeners()) {
    // Voices count from 1: with the path "tale/page", index 0 plays "tale/page1".
    _currentSoundName = soundPath + std::to_string(soundIndex + 1);
    ShowNextDisplayImage();
    const float length = AudioHelper::Instance()->PlaySoundEffect(_currentSoundName, 1, 0);
    if (soundIndex == 0) {
      _BGImage->object()->SetActive(true);
      AudioManager::Instance()->PlayMusic(typeSoundPath, 1, true, false);
    }
    _nextText->text.clear();
    // With a length of 3 seconds the caption is typed in 2.8, and the next slide comes after 3.8.
    // The typing is thus done before the text is cleared again.
    tween::Type(_nextText, displayStrings[soundIndex], length - 0.2f).Eased(Ease::Linear);
    ++soundIndex;
    co_await Seconds(length + 0.8f);
  }
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  OnFinished.Raise();
}

void SummaryDisplayUI::ShowNextDisplayImage() {
  // The move is relative and uses the first picture's width for each step, so the pictures need
  // equal widths. At 400 units the strip shifts by -400, then -800.
  tween::AnchoredMoveX(_displayParent, -_displayParent->child(0)->size().x, 0.5f).Relative();
}

void SummaryDisplayUI::Skip() {
  // Both routines stop before the events are raised, so StartText can't go on to another slide or
  // raise OnFinished as well.
  StopRoutine(m_displayRoutine);
  StopRoutine(m_textRoutine);
  AudioManager::Instance()->StopMusicByPath(typeSoundPath);
  // An empty name would match any effect.
  if (!_currentSoundName.empty()) AudioManager::Instance()->StopSoundEffect(_currentSoundName);
  OnSkiped.Raise();
  // The listeners go after they have been told, so a second Skip reaches nobody.
  OnFinished.RemoveAll();
  OnSkiped.RemoveAll();
}

}  // namespace quillomar
