#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

class Batch;

/// One entry in the drawing order, which goes by sorting layer ("Default", then "UI"), then by
/// order, then by z from far to near, and then by age. Overlays come last.
class Renderer : public Component {
 public:
  std::string sortingLayer = "Default";
  int sortingOrder = 0;
  bool overlay = false;

  /// Changes nothing of the game: a frame may be drawn any number of times, or not at all.
  virtual void Draw(Batch& batch) const = 0;

  /// Whether this one is drawn over `other`.
  bool IsAbove(const Renderer& other) const;

  /// Those that are active and enabled, from back to front. Good until the end of the frame.
  static std::vector<const Renderer*> InDrawingOrder();

  void Created() override;

 protected:
  /// For CopyTo: gives `copy` the same place in the order, and enables it likewise.
  void CopySortingTo(Renderer& copy) const;

 private:
  using Place = std::tuple<bool, bool, int, float, std::uint64_t>;

  static std::uint64_t NextSerial();
  Place place() const;

  std::uint64_t m_serial = NextSerial();
};

}  // namespace quillomar
