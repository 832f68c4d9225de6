/*
 * Plays a scripted chat one tap at a time. Created reads the list, StartMessage opens the tap, and
 * a tap closes it again and adds a bubble. The end of the voice, or a half-second wait without
 * one, leads to CheckMessageFinished, which opens the next tap or raises OnMessageFinished.
 * _currentMessageIndex counts the listed messages already shown and is not set back.
 */
#include "game_ui/story/chat/message_view.h"

#include "engine/core/scene.h"
#include "engine/tween/tweens.h"
#include "game_ui/story/chat/new_message_box.h"
#include "game_ui/story/code_units.h"
#include "interaction/ui_touch_scale.h"
#include "shell/audio/audio_manager.h"

namespace quillomar {
namespace {

constexpr std::size_t kColumns = 3;
constexpr int kSender = 1;

float HeightOfMessage(const std::string& text) {
  // Whole division: 50 units count as 3 lines and give 112. Exactly 22 already count as 2 lines,
  // and an empty text as 1.
  return static_cast<float>((CountCodeUnits(text) / 22 + 1) * 10 + 82);
}

}  // namespace

void MessageView::Created() {
  _messageContent = object()->Find("Mask/Content");
  _messageClickView = object()->Find("Mask")->Get<Image>();
  if (!messageCsv) return;
  messageDatas.clear();
  const bool sound = ReadRecords(*messageCsv, kColumns, [this](const CSV::Row& row) {
    // Filled in member order: the second column is the voice file, the third the text.
    messageDatas.push_back({ParseInteger(row[0]), row[1], row[2]});
  });
  // Rows read before the bad one go too, so no partial chat is played.
  if (!sound) messageDatas.clear();
}

void MessageView::Started() {
  messageContentStartYPos = _messageContent->anchoredPosition().y;
  _messageClickView->raycastTarget = false;
  const Ref<UITouchScale> touch = _messageClickView->object()->Get<UITouchScale>();
  touch->onTouchClick.Add(this, &MessageView::OnMessageViewClick);
  handClickTip->SetAnchoredPosition({24, 120});
}

void MessageView::StartMessage() { StartRoutine(OfferFirstTap()); }

Routine MessageView::OfferFirstTap() {
  // Started switches the tap target off, so the offer must not come before it.
  co_await EndOfFrame();
  OfferTap(true);
}

void MessageView::OfferTap(bool offered) {
  _messageClickView->raycastTarget = offered;
  handClickTip->SetActive(offered);
}

void MessageView::OnMessageViewClick() {
  OfferTap(false);
  AudioManager::Instance()->PlaySoundEffect("Sounds/LV4/message");
  if (messageCsv && messageDatas.empty()) return CheckMessageFinished();
  ShowNextMessage();
}

void MessageView::ShowNextMessage() {
  if (_currentMessageIndex >= std::ssize(messageDatas)) return;
  const MessageData& message = messageDatas[_currentMessageIndex];
  AddNewMessage(message.roleIndex, message.voText, message.voFileName);
  ++_currentMessageIndex;
}

void MessageView::AddNewMessage(int index, const std::string& text, const std::string& vofName) {
  const Ref<Object> message = Instantiate(index == kSender ? "MessageSend" : "MessageRecieve");
  message->SetParent(_messageContent);
  message->localScale = {1, 1, 1};
  // Sized for the full text before typing starts, because the scroll below needs the final height.
  message->sizeDelta.y = HeightOfMessage(text);
  const Ref<Text> label = message->Get<NewMessageBox>()->messageText;
  label->text.clear();

  const Callback voiceEnded = [self = Ref(this)] {
    if (self) self->CheckMessageFinished();
  };
  const float seconds =
      AudioManager::Instance()->PlaySoundEffectWithCallBack(vofName, 1, 0, voiceEnded);
  // A missing voice never calls back, so the chat goes on once the bubble has grown.
  if (seconds == 0) StartRoutine(After(0.5f, voiceEnded));
  // A voice of 5 s has its text typed in 4 s, so the words are complete before the voice ends.
  tween::Type(label, text, 0.8f * seconds);
  CheckMessageViewDisplay();
}

void MessageView::CheckMessageViewDisplay() {
  float height = 0;
  for (const Ref<Object>& message : _messageContent->children()) {
    if (message->activeSelf()) height += message->size().y;
  }
  const float overflow = height - _messageContent->size().y;
  // The target counts from the starting position, so repeated calls do not add up. Three bubbles
  // of 112 in a column 300 high move it by 36.
  if (overflow > 0) tween::AnchoredMoveY(_messageContent, overflow + messageContentStartYPos, 0.5f);
}

void MessageView::CheckMessageFinished() {
  if (_currentMessageIndex < std::ssize(messageDatas)) return OfferTap(true);
  OnMessageFinished.Raise();
}

}  // namespace quillomar
