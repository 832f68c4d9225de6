#pragma once

#include "engine/ui/pointer.h"

namespace quillomar {

/// Lets a finger drag `content` about within `viewport`, and lets it glide on afterwards. It leaves
/// the content alone while that is at rest within bounds, so code may move it too.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  Ref<Object> content;
  /// The view's own object when empty. Give it a RectMask to clip the content.
  Ref<Object> viewport;
  bool horizontal = true;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;

  /// From 0, with the content's left or bottom edge in view, to 1.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  Vec2 viewSize() const;
  void StopMovement();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  /// Glides, and springs back into bounds.
  void LateTick() override;
  void Disabled() override;
};

}  // namespace quillomar
