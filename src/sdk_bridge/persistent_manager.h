#pragma once

#include "engine/core/object.h"

namespace quillomar {

/// A component of which one lives from its creation to the end of the game. `Manager` derives from
/// this and gives a `kObjectName`.
template <class Manager>
class PersistentManager : public Component {
 public:
  /// Makes one if there is none.
  static Ref<Manager> Instance() {
    if (!m_instance) m_instance = Object::Create(Manager::kObjectName)->template Add<Manager>();
    return m_instance;
  }

 protected:
  /// For Created. When there is an instance already, destroys this one's object and answers false.
  bool BecomeInstance() {
    if (m_instance && m_instance.get() != this) {
      DestroyNow(object());
      return false;
    }
    m_instance = static_cast<Manager*>(this);
    object()->persistent = true;
    return true;
  }

 private:
  static inline Ref<Manager> m_instance;
};

}  // namespace quillomar
