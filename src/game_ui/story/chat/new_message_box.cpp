/*
 * Scales a chat bubble and its head icon up from nothing over half a second.
 */
#include "game_ui/story/chat/new_message_box.h"

#include "engine/tween/tweens.h"

namespace quillomar {

void NewMessageBox::Created() {
  headIcon = object()->Find("HeadIcon")->Get<Image>();
  messageText = object()->Find("TextBG")->GetInChildren<Text>();
  // bubble() goes through messageText, so this must follow the lookup.
  bubble()->localScale = {0, 0, 0};
  headIcon->object()->localScale = {0, 0, 0};
}

void NewMessageBox::Started() {
  tween::Scale(bubble(), 1, 0.5f);
  tween::Scale(headIcon, 1, 0.5f);
}

}  // namespace quillomar
