#pragma once

#include <map>

#include "engine/physics/trigger_watcher.h"
#include "interaction/object_events.h"

namespace quillomar {

/// Tells of trigger contacts with the objects of the colliders that it listens to.
class TriggerListener : public TriggerWatcher {
 public:
  struct TriggerListenerCallBack {
    Event<> onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D;
  };
  /// The arguments are the other object and the listener's own.
  struct TriggerListenerCallBackO2 {
    ObjectEvent2 onTriggerEnter2D, onTriggerStay2D, onTriggerExit2D;
  };

  /// Read at the start, when they join any that were added before.
  Colliders targetListenColliders;
  /// Each collider enters only once. Its stays and exits are not limited.
  bool triggerOnce = false;
  TriggerListenerCallBack callBack;
  TriggerListenerCallBackO2 callBack2O;

  void addCollider(Ref<Collider> col);
  void removeListenCollider(Ref<Collider> collider);

  void OnTriggerEnter2D(Ref<Collider> other) override;
  void OnTriggerStay2D(Ref<Collider> other) override;
  void OnTriggerExit2D(Ref<Collider> other) override;

  void Started() override;

 private:
  Colliders ListenedOn(Ref<Object> other) const;
  void Relay(Ref<Object> other, std::string_view what, const Event<>& plain,
             const ObjectEvent2& withObjects) const;

  Colliders m_targetListenColliders;
  /// Whether a collider has entered.
  std::map<Ref<Collider>, bool> triggerStatus;
};

}  // namespace quillomar
