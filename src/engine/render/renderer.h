#pragma once

#include <string>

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

  void Created() override;

 private:
  std::uint64_t m_age = 0;
};

}  // namespace quillomar
