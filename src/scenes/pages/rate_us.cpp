/*
 * Builds the rating popup in a dialog frame: hopping stars and a bobbing mascot for show, a
 * question, and buttons whose clicks go to RateUsPopUp, which is why that is added before them.
 */
#include "scenes/common/buttons.h"
#include "scenes/common/dialog.h"
#include "scenes/pages/cast.h"
#include "scenes/pages/motions.h"
#include "scenes/pages/pages.h"
#include "shell/popups/rate_us_pop_up.h"

namespace quillomar {
namespace {

/// Five stars in an arch over the mascot, which hop in turn.
void AddStars(Ref<Object> body) {
  const Ref<Object> stars = AddGroup(body, "Stars");
  std::vector<Track> hops;
  for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    // The square makes the arch: the middle star stands at 226, its neighbours at 214 and the
    // outer two at 178.
    const Vec2 position{place * 88, 226 - place * place * 12};
    const Ref<Object> star = AddPiece(stars, "Star", "rate/star", position);
    star->SetLocalEulerAngles({0, 0, place * -10});
    // Hops start from the star's own height, at 0.06 s on the far left and 0.54 s on the far
    // right.
    hops.push_back(Hops(star, {0.3f + place * 0.12f}, 14));
  }
  AddLoop(stars, 2, std::move(hops));
}

}  // namespace

Ref<Object> BuildRateUsPopUp() {
  const DialogFrame frame = AddDialogFrame("RateUsPopUp", {540, 640});
  const Ref<Object> body = frame.container;
  const auto popup = frame.Add<RateUsPopUp>();

  AddStars(body);
  AddSway(AddMascot(body, {}, 0.78f).root, Channel::Y, 10, 22, 1.8f);
  AddLabel(body, "Question", "Do you like Quillomar?", 36, {460, 60}, {0, -112});

  AddButton(body, "WhyButton", "rate/button_why", {-90, -216}, [popup] { popup->OnClickWhy(); });
  AddButton(body, "RateButton", "rate/button_rate", {90, -216}, [popup] {
    popup->OnClickRateUs();
    popup->Close();
  });
  AddCloseButton(frame, [popup] { popup->Close(); });
  return frame.root;
}

}  // namespace quillomar
