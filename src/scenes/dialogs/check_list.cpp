/*
 * Builds the checklist popup from a table: for each row it places a picture with a box and a tick,
 * stores the image in the popup's matching field and binds an entrance to the show event. The
 * close button comes last, bound to the same popup.
 */
#include "engine/tween/tweens.h"
#include "scenes/common/buttons.h"
#include "scenes/common/dialog.h"
#include "scenes/dialogs/dialogs.h"
#include "shell/popups/check_list_popup.h"

namespace quillomar {
namespace {

constexpr Vec2 kBookSize{600, 500};

/// Three on the left page and two on the right, each before a line that the book has drawn.
constexpr struct {
  // A pointer to member, so that one loop can fill five separately named fields.
  Ref<Image> CheckListPopup::*field;
  const char* picture;
  Vec2 position;
} kSteps[] = {
    {&CheckListPopup::step1, "checklist/mix", {-180, 140}},
    {&CheckListPopup::step2, "checklist/bake", {-180, 15}},
    {&CheckListPopup::step3, "checklist/frost", {-180, -110}},
    {&CheckListPopup::step4, "checklist/decorate", {100, 140}},
    {&CheckListPopup::step5, "checklist/eat", {100, 15}},
};

}  // namespace

Ref<Object> BuildCheckList() {
  const DialogFrame frame = AddBareDialogFrame("CheckListPopup", kBookSize);
  const auto popup = frame.Add<CheckListPopup>();
  popup->animType = BasePopUp::AnimType::TopToCenter;
  // An empty picture and no border leave a plain image of the book's size, which the popup
  // receives as its background.
  popup->bg = AddPanel(frame.container, "Book", "", 0, kBookSize);

  float delay = 0;
  for (const auto& [field, picture, position] : kSteps) {
    const Ref<Image> step = AddOrnament(frame.container, "Step", picture, position);
    AddOrnament(step->object(), "Box", "ui/check_box", {106, 0});
    AddOrnament(step->object(), "Tick", "ui/check_mark", {110, 6});
    (*popup).*field = step;
    // The captures are copies, so each step keeps its own delay while the loop raises the
    // variable: 0, 0.25, 0.5, 0.75 and 1 second. The last one settles at 1.35 seconds.
    popup->onShowEvent.Bind(
        [=] { tween::Scale(step, 1, 0.35f).Delayed(delay).Eased(Ease::OutBack); });
    delay += 0.25f;
  }
  const auto done =
      AddButton(frame.container, "Close", "ui/button_yes", {150, -250}, [=] { popup->Close(); });
  popup->animDisables = {done->object()->Get<Image>()};
  return frame.root;
}

}  // namespace quillomar
