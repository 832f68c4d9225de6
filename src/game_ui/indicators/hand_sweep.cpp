/*
 * Prepares the hand at its start, opaque and in front, then returns an endless sequence of fade
 * in, move, fade out and pause.
 */
#include "game_ui/indicators/hand_sweep.h"

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace quillomar {

Tween SweepHand(Ref<Object> hand, Vec3 from, Vec3 to, float seconds) {
  hand->SetActive(true);
  const Ref<Image> image = hand->Get<Image>();
  image->color = kWhite;
  hand->SetPosition(from);
  hand->SetAsLastSibling();
  // The fades and the pause add 0.6 seconds, so a one-second sweep repeats every 1.6 seconds.
  return Sequence(hand)
      .Append(tween::Fade(image, 1, 0.2f))
      .Append(tween::Move(hand, to, seconds).Eased(Ease::OutSine))
      .Append(tween::Fade(image, 0, 0.2f))
      .AppendWait(0.2f)
      .Loops(kForever);
}

}  // namespace quillomar
