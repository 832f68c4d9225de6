/*
 * Runs the layout pass and holds the arranging of groups and aspect fitters. Canvases fit their
 * stage first, then elements arrange from the deepest upwards, so that a group which sizes itself
 * is finished before its parent measures it. Scroll views come last and see the settled sizes.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/registry.h"
#include "engine/ui/scroll_view.h"

namespace quillomar {
namespace {

int Depth(const Object& object) { return object.parent() ? Depth(*object.parent()) + 1 : 0; }

}  // namespace

void ui::Layout() {
  for (const Ref<Canvas>& canvas : Registry<Canvas>::Live()) canvas->FitStage();

  std::vector<Ref<LayoutElement>> elements = Registry<LayoutElement>::Live();
  std::ranges::stable_sort(elements, std::greater(),
                           [](const auto& element) { return Depth(*element->object()); });
  for (const Ref<LayoutElement>& element : elements) {
    Guarded(element, [&] {
      // The list was made before the pass, so an earlier Arrange may have destroyed this element.
      if (element && element->NeedsArranging()) element->Arrange();
    });
  }

  for (const Ref<ScrollView>& view : Registry<ScrollView>::Live()) {
    if (view) Guarded(view, [&] { view->AfterLayout(); });
  }
}

void LayoutElement::Created() { ui::Registry<LayoutElement>::Add(this); }

LayoutGroup::Line LayoutGroup::Measure() const {
  Line line{spacing, padding, fitsContent, {}};
  for (const auto& child : object()->childrenInPlace()) {
    if (child->activeSelf()) line.members.emplace_back(child.get(), child->size());
  }
  return line;
}

bool LayoutGroup::NeedsArranging() const { return Measure() != m_arranged; }

void LayoutGroup::Arrange() {
  // Positions are not part of the Line, so moving a child does not set off another arrangement.
  m_arranged = Measure();
  const bool downwards = m_axis == 1;
  float length = padding;
  for (const auto& [child, size] : m_arranged->members) {
    Vec2 corner = -size / 2.f;
    // Downwards with padding 10, spacing 5 and heights 20 and 30, the lower edges lie at -30 and
    // -65, and the whole line is 75 long.
    corner[m_axis] = downwards ? -length - size.y : length;
    child->sizeDelta = size;
    child->AnchorAt(downwards ? Vec2(0.5f, 1) : Vec2(0, 0.5f), corner + child->pivot * size);
    length += size[m_axis] + spacing;
  }
  if (!m_arranged->members.empty()) length -= spacing;
  Object& self = *object();
  // The part of the size that stretched anchors supply. If they give 200 and the line needs 75,
  // sizeDelta becomes -125.
  const float spanned = self.size()[m_axis] - self.sizeDelta[m_axis];
  if (fitsContent) self.sizeDelta[m_axis] = length + padding - spanned;
}

void AspectFitter::Arrange() {
  Object& self = *object();
  if (aspectRatio <= 0 || !self.parent()) return;
  const Vec2 room = self.parent()->size();
  const float width = std::min(room.x, room.y * aspectRatio);
  // A room of 200 by 100 at ratio 1.5 gives 150 by 100, less what the anchors already span.
  self.sizeDelta = Vec2(width, width / aspectRatio) - room * (self.anchorMax - self.anchorMin);
}

}  // namespace quillomar
