/*
 * Moves its object to a chosen point of the screen or of a canvas. Settle covers the first frame,
 * and LateTick takes over when `updateAlways` is set.
 */
#include "shell/screen/native2d_anchor.h"

#include "shell/screen/native2d_screen_util.h"

namespace quillomar {

void Native2dAnchor::Started() { StartRoutine(Settle()); }

// The camera may still be sized or moved in the first frame.
Routine Native2dAnchor::Settle() {
  PlaceByScreen();
  co_await EndOfFrame();
  if (!updateAlways) PlaceByScreen();
}

void Native2dAnchor::LateTick() {
  if (!updateAlways) return;
  if (canvas) {
    PlaceByCanvas();
  } else {
    PlaceByScreen();
  }
}

Vec2 Native2dAnchor::side() const {
  // The order must match the `Position` enum, whose value is the index.
  static constexpr Vec2 kSides[] = {{0, 0},  {0, 1}, {0, -1},  {-1, 0}, {1, 0},
                                    {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
  return kSides[static_cast<int>(position)];
}

void Native2dAnchor::PlaceByScreen() {
  Object& self = *object();
  const float z = self.localPosition().z;
  self.SetPosition({Native2dScreenUtil::PointAt(side()), 0});
  // Setting the world position also changes the local z, so the saved one is put back.
  self.SetLocalPosition({Vec2(self.localPosition()), z});
}

void Native2dAnchor::PlaceByCanvas() {
  Object& self = *object();
  const float z = self.localPosition().z;
  if (position != Position::CENTER) {
    // A canvas of 1920 by 1080 at scale 0.01 puts TOP_RIGHT at (9.6, 5.4).
    self.SetPosition({side() * canvas->size() / 2.f * canvas->localScale.x, 0});
  }
  self.SetLocalPosition({Vec2(self.localPosition() + canvas->position() * 0.01f), z});
}

}  // namespace quillomar
