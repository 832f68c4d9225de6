#pragma once

#include "engine/core/object.h"

namespace quillomar::Level1 {

/// Keeps its object on another without turning with it, as a stream hangs from a tilted bag.
class Follower : public Component {
 public:
  explicit Follower(Ref<Object> leader) : m_leader(leader) {}

  void Enabled() override { LateTick(); }
  void LateTick() override { object()->SetPosition(m_leader->position()); }

 private:
  Ref<Object> m_leader;
};

}  // namespace quillomar::Level1
