#pragma once

#include <optional>

#include "engine/ui/pointer.h"

namespace quillomar {

/// Lets a finger drag `content` about within `viewport`, and lets it glide on afterwards. It leaves
/// the content alone while that is at rest within bounds, so code may move it too.
class ScrollView : public Component, public DragHandler {
 public:
  enum class Movement { Unrestricted, Elastic, Clamped };

  ScrollView();

  /// Somewhere below the viewport.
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

  /// For the layout pass.
  void AfterLayout();

 protected:
  /// After the first layout pass since it was enabled, and after each that finds the size of the
  /// view or of the content, or the number of the content's children, changed.
  virtual void LayoutRebuilt() {}

  Ref<Object> view() const;
  /// Leaves alone an axis that does not scroll.
  void SetContentPosition(Vec2 position);
  /// What would bring the content back into bounds after `move`.
  Vec2 CalculateOffset(Vec2 move) const;

 private:
  struct Shape {
    Vec2 view, content;
    int children;

    bool operator==(const Shape&) const = default;
  };

  /// In the view's space. Content smaller than the view is grown to it around its pivot.
  Rect ContentBounds() const;
  Vec2 PointerInView(const PointerEvent& event) const;
  void Glide();

  bool m_held = false;
  Vec2 m_pointerStart{0, 0}, m_contentStart{0, 0}, m_lastPosition{0, 0}, m_velocity{0, 0};
  std::optional<Shape> m_shape;
};

}  // namespace quillomar
