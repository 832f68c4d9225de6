/*
 * Builds the story's templates in code: two chat rows that mirror each other and a popup with a
 * picture and its words. Registration hands over builder functions under a name, so nothing is
 * built until a template is asked for. Both rows come from one builder and differ in name,
 * pictures and side.
 */
#include "scenes/story/story.h"

#include "engine/ui/layout.h"
#include "game_ui/story/chat/new_message_box.h"
#include "game_ui/story/story_board_popup.h"
#include "scenes/common/dialog.h"

namespace quillomar {
namespace {

// The sides are signs, so that one multiplication mirrors an offset: the head's x is 246 on the
// right and -246 on the left.
constexpr float kLeft = -1;
constexpr float kRight = 1;

/// A row of the chat, with the speaker's head on `side`. The chat sets its height, and the bubble
/// and its words follow.
Ref<Object> BuildMessage(std::string name, const std::string& head, const std::string& bubble,
                         float side) {
  const Ref<Object> row = Object::Create(std::move(name));
  row->sizeDelta = {580, 92};
  row->Add<NewMessageBox>();
  AddOrnament(row, "HeadIcon", head)->object()->AnchorAt({0.5f, 0}, {side * 246, 46});

  const Ref<Image> plate = AddPanel(row, "TextBG", bubble, 46, {492, -2});
  plate->raycastTarget = false;
  // It grows out of its tail.
  const Ref<Object> textBG = plate->object();
  // The vertical anchors span the row, so the bubble follows its height. The pivot is the lower
  // corner next to the head: on the right, x = 1 puts the right edge at 204; on the left, x = 0
  // puts the left edge at -204. Growth therefore goes away from the head.
  textBG->anchorMin = {0.5f, 0};
  textBG->anchorMax = {0.5f, 1};
  textBG->pivot = {side == kRight ? 1 : 0, 0};
  textBG->SetAnchoredPosition({side * 204, 0});

  const Ref<Text> words = AddLabel(textBG, "Text", "", 22, {});
  words->alignment = {0, 0.5f};
  words->object()->Stretch();
  words->object()->sizeDelta = {-60, -16};
  // The minus sign shifts the words away from the head's side, by 6.
  words->object()->SetAnchoredPosition({-side * 6, 4});
  return row;
}

/// Shows a picture of any shape, as large as fits.
Ref<RawImage> AddPictureWindow(Ref<Object> parent, std::string name, Vec2 size, Vec2 position) {
  const Ref<Object> window = AddGroup(parent, name + "Window", {position, 0});
  window->sizeDelta = size;
  const Ref<Object> picture = AddGroup(window, std::move(name));
  picture->Add<AspectFitter>();
  return picture->Add<RawImage>();
}

Ref<Object> BuildStoryBoardPopup() {
  const DialogFrame frame = AddBareDialogFrame("StoryBoardPopup", {580, 760});
  const Ref<StoryBoardPopup> popup = frame.Add<StoryBoardPopup>();
  AddOrnament(frame.container, "Book", "story/book");
  popup->bg = AddPictureWindow(frame.container, "Picture", {440, 440}, {10, 96});
  popup->txtInfo = AddPictureWindow(frame.container, "Words", {400, 104}, {10, -228});
  // The handler copies the popup's reference, since it runs after this function has returned.
  popup->animDisables = {AddCloseButton(frame, [=] { popup->Close(); })};
  return frame.root;
}

}  // namespace

void RegisterStory() {
  RegisterTemplate("MessageSend", [] {
    return BuildMessage("MessageSend", "story/head_unicorn", "ui/bubble_send", kRight);
  });
  RegisterTemplate("MessageRecieve", [] {
    return BuildMessage("MessageRecieve", "story/head_bear", "ui/bubble_receive", kLeft);
  });
  RegisterTemplate("StoryBoardPopup", BuildStoryBoardPopup);
}

}  // namespace quillomar
