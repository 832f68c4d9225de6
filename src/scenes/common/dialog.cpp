/*
 * Builds dialogs in layers, each function adding to the frame that the one before it returned. The
 * bare frame holds the root canvas, the mask and the sized container, the next adds a panel, and
 * the message frame adds a picture. The words and buttons then go on the container, and the
 * buttons call back into the component that the caller attached with DialogFrame::Add.
 */
#include "scenes/common/dialog.h"

#include "engine/ui/canvas.h"
#include "scenes/common/buttons.h"

namespace quillomar {
namespace {

constexpr int kDialogOrder = 50;
constexpr float kPanelBorder = 56;

}  // namespace

DialogFrame AddBareDialogFrame(std::string name, Vec2 size) {
  const Ref<Object> root = AddStretched({}, std::move(name));
  const Ref<Canvas> canvas = root->Add<Canvas>();
  canvas->sortingLayer = "UI";
  canvas->sortingOrder = kDialogOrder;
  // The mask is added before the container, as a sibling, so moving or scaling the body leaves it
  // alone.
  const Ref<Image> mask = AddVeil(root, "Mask");
  const Ref<Object> container = AddGroup(root, "Container");
  container->sizeDelta = size;
  return {root, mask, container};
}

DialogFrame AddDialogFrame(std::string name, Vec2 size) {
  const DialogFrame frame = AddBareDialogFrame(std::move(name), size);
  AddPanel(frame.container, "Panel", "ui/panel", kPanelBorder, size);
  return frame;
}

Ref<Image> AddDialogButton(Ref<Object> parent, std::string name, const std::string& picture,
                           Vec2 position, Callback onClick) {
  const auto button = AddButton(parent, std::move(name), picture, position, std::move(onClick));
  // AddButton returns the touch component, so its sound can still be emptied here before only the
  // image is handed back.
  button->clickSound.clear();
  return button->object()->Get<Image>();
}

Ref<Image> AddCloseButton(const DialogFrame& frame, Callback onClick) {
  // Measured from the centre: a body of {560, 640} puts the cross at {250, 290}, 30 in from both
  // edges.
  const Vec2 corner = frame.container->sizeDelta / 2.f - 30.f;
  const auto button = AddButton(frame.container, "Close", "ui/button_close", corner, onClick);
  return button->object()->Get<Image>();
}

DialogFrame AddMessageFrame(std::string name, const std::string& picture) {
  const DialogFrame frame = AddDialogFrame(std::move(name), {540, 480});
  AddOrnament(frame.container, "Picture", picture, {0, 110});
  return frame;
}

Ref<Text> AddMessage(const DialogFrame& frame, std::string words) {
  // Centred on -70 and 170 high, the words span -155 to 15, between the picture and the answers.
  return AddLabel(frame.container, "Info", std::move(words), 32, {460, 170}, {0, -70});
}

void AddQuestion(const DialogFrame& frame, Ref<YesNoDialog> dialog, std::string question) {
  dialog->txtInfo = AddMessage(frame, std::move(question));
  AddDialogButton(frame.container, "No", "ui/button_no", {-110, kAnswerRow},
                  [=] { dialog->OnClickNO(); });
  AddDialogButton(frame.container, "Yes", "ui/button_yes", {110, kAnswerRow},
                  [=] { dialog->OnClickYES(); });
}

Ref<Object> BuildConfirmDialog(std::string name, const std::string& picture, std::string question) {
  const DialogFrame frame = AddMessageFrame(std::move(name), picture);
  AddQuestion(frame, frame.Add<ConfirmPopUpController>(), std::move(question));
  return frame.root;
}

}  // namespace quillomar
