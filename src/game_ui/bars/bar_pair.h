#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace quillomar {

/// The moves of a first and a second bar, which are the same on the left edge and at the bottom.
struct BarPair {
  enum class Edge { Left, Bottom };
  /// A bar, with its anchored distance from the edge when shown and when hidden.
  struct Bar {
    Ref<Object> object;
    float shown, hidden;
  };

  Edge edge;
  Bar first, second;
  /// Where the group on show lies, and where the others wait.
  Ref<Object> content, parking;

  // Each slide takes over from any other of the same bar, and sounds as it sets off.
  Tween SlideIn(const Bar& bar, float delay) const;
  Tween SlideOut(const Bar& bar, float delay) const;
  /// Slides the first bar out and switches it off.
  void PutFirstAway(float delay, Ease ease) const;
  /// Slides the second bar out and switches it off. Its icons take no picks meanwhile.
  void PutSecondAway() const;

  /// Puts `group` into the content, half out of view, and rolls it in after `delay`.
  void Present(Ref<Object> group, float delay) const;
  void ParkGroups() const;

 private:
  Tween Slide(Ref<Object> bar, float to, float delay, const char* sound) const;
};

}  // namespace quillomar
