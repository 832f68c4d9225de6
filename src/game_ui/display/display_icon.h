#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// Drifts to the left, and tells the debug log when its sprite comes into view or leaves it.
class DisplayIcon : public Component {
 public:
  void Tick() override;

 private:
  bool InView() const;

  bool m_visible = false;
};

}  // namespace quillomar
