/*
 * Plays phone chats from CSV lists, tapping whenever the pointing hand appears and checking the
 * bubble that each tap adds. Begin builds a masked window with a column of messages inside it and
 * starts the chat. The column's height matters: the bubbles fill it from the top, and it scrolls
 * once they no longer fit.
 */
#include "game_ui/story/chat/message_view.h"

#include "engine/ui/layout.h"
#include "game_ui/story/chat/new_message_box.h"
#include "game_ui/story/story_test.h"

namespace quillomar {
namespace {

class MessageViewTest : public StoryTest {
 protected:
  void Begin(const std::string& rows) {
    LoadOnBackdrop([&] {
      const Ref<Object> phone = AddGroup(canvas, "Phone");
      chat = phone->Add<MessageView>();
      chat->messageCsv = TextAsset{"chat.csv", "role,voice,text\n" + rows};
      chat->OnMessageFinished.Bind([this] { ++ends; });
      const Ref<Object> mask = AddVeil(phone, "Mask")->object();
      mask->sizeDelta = {600, 500};
      mask->Add<RectMask>();
      // The hand lies over this window, so the tests' taps at the hand land on this button.
      MakeButton(mask)->animable = false;
      column = AddGroup(mask, "Content", {0, 10, 0});
      column->sizeDelta = {600, 480};
      column->Add<VerticalLayoutGroup>();
      chat->handClickTip = AddOrnament(phone, "Hand", "ui/hand")->object();
      chat->handClickTip->SetActive(false);
    });
    ends = 0;
    chat->StartMessage();
  }

  void TapWhenAsked() {
    PlayUntil([this] { return chat->handClickTip->activeSelf(); }, 5);
    Tap(At(chat->handClickTip));
  }

  Ref<MessageView> chat;
  Ref<Object> column;
  int ends = 0;
};

TEST_F(MessageViewTest, PlaysToItsEndByPointer) {
  // Role 1 gives a sent bubble; 0 and 2 both give a received one. Heights grow with the text, from
  // 92 up to 142.
  const struct {
    std::string role, voice, text, box;
    float height;
  } messages[] = {
      {"1", "Vo/4", "Shall we bake a gâteau", "MessageSend", 102},
      {"0", "Vo/5", "Yes! I love a gâteau.", "MessageRecieve", 92},
      {"1", "Vo/none", "Bring flour, sugar, butter and two big eggs.", "MessageSend", 112},
      {"2", "Vo/6",
       "I will bring the sprinkles too, and a golden horn, and a pair of wings for it, and "
       "eleven candles to go on top.",
       "MessageRecieve", 142},
      {"1", "Vo/7", "<b>Yum!</b>", "MessageSend", 92},
  };
  std::string rows;
  // The quotes keep commas inside a text from starting a new column. A text that itself held a
  // quote would need escaping, which this does not do.
  for (const auto& m : messages) rows += m.role + "," + m.voice + ",\"" + m.text + "\"\n";
  Begin(rows);

  int shown = 0;
  for (const auto& message : messages) {
    // Before each tap the messages still fit: the first four take 102 + 92 + 112 + 142 = 448 of
    // the 480 available, so nothing has scrolled.
    EXPECT_EQ(column->anchoredPosition().y, 10);
    TapWhenAsked();
    Tap(At(chat->handClickTip));
    ASSERT_EQ(column->childCount(), ++shown) << "a tap during the voice adds nothing";
    EXPECT_EQ(ends, 0);
    // The last message ends the chat without a further tap, so the wait accepts either outcome.
    PlayUntil([&] { return ends > 0 || chat->handClickTip->activeSelf(); }, 5);
    const Ref<Object> row = column->child(shown - 1);
    EXPECT_EQ(row->name, message.box);
    EXPECT_EQ(row->size().y, message.height);
    EXPECT_EQ(row->Get<NewMessageBox>()->messageText->text, message.text);
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Heard("Sounds/LV4/message"), 5);
  // With the fifth bubble the column needs 540, which is 60 more than it has, so it moves up from
  // 10 to 70 to show the newest message.
  EXPECT_EQ(column->anchoredPosition().y, 10 + 540 - 480);
}

TEST_F(MessageViewTest, ABadListIsRefusedWholeAndTheChatEnds) {
  for (const char* row : {"1,Vo/5", "one,Vo/5,Hello", "1.5,Vo/5,Hello"}) {
    Begin(std::string("1,Vo/4,Fine\n") + row);
    EXPECT_EQ(TakeError("chat.csv, row 3"), 1) << row;
    // The refused list still waits for one tap; that tap ends the chat instead of adding a bubble,
    // even though row 2 was good.
    TapWhenAsked();
    EXPECT_EQ(column->childCount(), 0);
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
}  // namespace quillomar
