#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Pins an object of the world to the centre, an edge or a corner of the screen. Its local z stays.
class Native2dAnchor : public Component {
 public:
  enum class Position {
    CENTER,
    TOP,
    BOTTOM,
    LEFT,
    RIGHT,
    TOP_LEFT,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_RIGHT,
  };

  Position position = Position::CENTER;
  /// Places it in every frame, and not only in the first.
  bool updateAlways = false;
  /// With `updateAlways`, a rectangle that takes the screen's part; may be empty.
  Ref<Object> canvas;

  void Started() override;
  void LateTick() override;

 private:
  Routine Settle();
  Vec2 side() const;
  void PlaceByScreen();
  void PlaceByCanvas();
};

}  // namespace quillomar
