#pragma once

#include "engine/physics/trigger_watcher.h"

namespace quillomar {

/// Tells of each collider that comes into contact with its own.
class TriggerTarget : public TriggerWatcher {
 public:
  Event<Ref<Collider>> onTriggerEnter;

  void OnTriggerEnter2D(Ref<Collider> other) override { onTriggerEnter.Raise(other); }
};

}  // namespace quillomar
