/*
 * Registers renderers as they are created and sorts the active ones into drawing order. Drawing
 * and IsAbove compare the same Place, so they agree on what lies on top.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/service.h"

namespace quillomar {
namespace {

struct Registry {
  std::vector<Ref<Renderer>> renderers;
};

}  // namespace

bool Renderer::IsAbove(const Renderer& other) const { return place() > other.place(); }

std::vector<const Renderer*> Renderer::InDrawingOrder() {
  std::vector<std::pair<Place, const Renderer*>> placed;
  for (const Ref<Renderer>& ref : Service<Registry>().renderers) {
    const Renderer* renderer = ref.get();
    if (renderer && renderer->isActiveAndEnabled())
      placed.emplace_back(renderer->place(), renderer);
  }
  // Serials differ, so two places never tie and the pointers do not affect the order.
  std::sort(placed.begin(), placed.end());

  std::vector<const Renderer*> order;
  order.reserve(placed.size());
  for (const auto& [place, renderer] : placed) order.push_back(renderer);
  return order;
}

void Renderer::Created() {
  std::vector<Ref<Renderer>>& renderers = Service<Registry>().renderers;
  // Sweeping only when the list would have to grow keeps a big scene's load linear.
  if (renderers.size() == renderers.capacity()) {
    std::erase_if(renderers, [](Ref<Renderer> renderer) { return !renderer; });
  }
  renderers.push_back(this);
}

std::uint64_t Renderer::NextSerial() {
  // Serials rise with construction, so between otherwise equal places the younger renderer is
  // drawn on top.
  static std::uint64_t last = 0;
  return ++last;
}

Renderer::Place Renderer::place() const {
  // False sorts before true, and a layer name other than "UI" counts as the default. Negating z
  // puts 10 before 2, as -10 is less.
  return {overlay, sortingLayer == "UI", sortingOrder, -object()->position().z, m_serial};
}

void Renderer::CopySortingTo(Renderer& copy) const {
  // The serial is not copied, so the copy keeps its own age.
  copy.sortingLayer = sortingLayer;
  copy.sortingOrder = sortingOrder;
  copy.overlay = overlay;
  copy.SetEnabled(enabled());
}

}  // namespace quillomar
