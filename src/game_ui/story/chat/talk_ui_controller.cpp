/*
 * Stages a dialogue between a left and a right speaker. Show handles both: side sets the
 * direction, and icon and strip take opposite signs. A change of speaker resets everything and
 * makes a new entrance, while a further line by the same one keeps the pieces in place and loads a
 * new picture and voice. What follows the loading happens in Speak, which Reset and Hide cancel.
 * Clicking next disables the controller, and the next Show enables it again.
 */
#include "game_ui/story/chat/talk_ui_controller.h"

#include "engine/tween/tweens.h"
#include "shell/audio/audio_manager.h"
#include "shell/resources/picture_loaders.h"

namespace quillomar {
namespace {

// Distances from the middle.
constexpr float kStripAway = 600;
// With side 1, the strip travels from -600 to -307 and the icon from 480 to 238.
constexpr float kStripShown = 307;
constexpr float kIconWaiting = 480;
constexpr float kIconShown = 238;
constexpr float kIconAway = 580;

void PlaceAt(Ref<Object> element, float x) {
  element->SetAnchoredPosition({x, element->anchoredPosition().y});
}

void SlideIn(Ref<Object> element, float x) {
  // The delay lets the bubble's half-second growth finish first.
  tween::AnchoredMoveX(element, x, 0.3f).Eased(Ease::OutBack).Delayed(0.5f);
}

void SlideAway(Ref<Object> element, float x) {
  if (!element->activeSelf()) return;
  // Ends a slide-in that may still be waiting out its delay and would pull the element back.
  tween::Stop(element);
  tween::AnchoredMoveX(element, x, 0.3f).Eased(Ease::InBack).OnComplete([element] {
    element->SetActive(false);
  });
}

}  // namespace

void TalkUIController::Created() {
  // Read before ShowNextBtn first runs, since that sets the scale to zero.
  m_btnNextSc = btnNext->localScale.x;
  Reset();
}

void TalkUIController::Reset() {
  SetEnabled(true);
  // A line whose picture is still being read must not speak afterwards.
  StopAllRoutines();
  for (const auto& element : {leftBg, rightTxt, leftIcon, rightBg, leftTxt, rightIcon, btnNext}) {
    tween::Stop(element);
    element->SetActive(false);
  }
  m_currPersion = Person::None;
}

void TalkUIController::ShowLeft(const std::string& infoUrl, const std::string& soundUrl,
                                bool showIcon) {
  Show(left(), infoUrl, soundUrl, showIcon);
}

void TalkUIController::ShowRight(const std::string& infoUrl, const std::string& soundUrl,
                                 bool showIcon) {
  Show(right(), infoUrl, soundUrl, showIcon);
}

void TalkUIController::Show(const Speaker& speaker, const std::string& infoUrl,
                            const std::string& soundUrl, bool showIcon) {
  m_currentSound = soundUrl;
  if (m_currPersion != speaker.person) {
    Reset();
    speaker.bubble->localScale = {0, 0, 0};
    PlaceAt(speaker.strip, -speaker.side * kStripAway);
    if (showIcon) PlaceAt(speaker.icon, speaker.side * kIconWaiting);
    AudioManager::Instance()->PlaySoundEffect("UI/pop_up_open");
  }
  SetEnabled(true);
  speaker.bubble->SetActive(true);
  speaker.strip->SetActive(true);
  if (showIcon) speaker.icon->SetActive(true);
  StartRoutine(Speak(speaker, infoUrl, soundUrl, showIcon));
  // Set after the branch above, because Reset clears it.
  m_currPersion = speaker.person;
}

// Takes copies, since the routine outlives the call, and references to the caller's strings could
// dangle while the picture loads.
Routine TalkUIController::Speak(Speaker speaker, std::string infoUrl, std::string soundUrl,
                                bool showIcon) {
  const Ref<Image> picture = speaker.bubble->child(0)->Get<Image>();
  co_await PictureLoaders::LoadSpriteAndReplace(infoUrl, picture);
  picture->SetEnabled(picture->sprite != nullptr);

  tween::Scale(speaker.bubble, {-speaker.side, 1, 1}, 0.5f).Eased(Ease::OutBack);
  SlideIn(speaker.strip, -speaker.side * kStripShown);
  if (showIcon) SlideIn(speaker.icon, speaker.side * kIconShown);
  if (!soundUrl.empty()) AudioManager::Instance()->PlayMusic(soundUrl, 1, false, false);
}

void TalkUIController::ShowNextBtn() {
  const Ref<Object> button = btnNext;
  const float rest = m_btnNextSc;
  tween::Stop(button);
  button->SetActive(true);
  button->localScale = {0, 0, 0};
  // Grows to the scale saved in Created, then pulses until a Stop: a rest of 0.5 swings between
  // 0.5 and 0.6.
  tween::Scale(button, rest, 0.5f).Eased(Ease::OutBack).OnComplete([=] {
    tween::Scale(button, rest * 1.2f, 1).Loops(kForever, Loop::Yoyo);
  });
}

void TalkUIController::OnClickNext() {
  if (!enabled()) return;
  tween::Stop(btnNext);
  btnNext->SetActive(false);
  // Both before the call, which may well show the next line and set the next callback.
  SetEnabled(false);
  if (const Callback next = std::exchange(onNext, nullptr)) next();
}

void TalkUIController::Hide() {
  SetEnabled(false);
  StopAllRoutines();
  for (const Speaker& speaker : {left(), right()}) {
    SlideAway(speaker.strip, -speaker.side * kStripAway);
    SlideAway(speaker.icon, speaker.side * kIconAway);
    if (!speaker.bubble->activeSelf()) continue;
    tween::Stop(speaker.bubble);
    AudioManager::Instance()->PlaySoundEffect("UI/pop_up_close");
    tween::Scale(speaker.bubble, 0, 0.5f).Eased(Ease::InBack);
  }
  // The next line then makes a full entrance, whoever speaks.
  m_currPersion = Person::None;
}

// Hide does not stop the voice; this does, by the path given with the latest line.
void TalkUIController::StopSound() {
  if (!m_currentSound.empty()) AudioManager::Instance()->StopMusicByPath(m_currentSound);
}

}  // namespace quillomar
