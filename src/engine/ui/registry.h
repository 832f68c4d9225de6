#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/service.h"

namespace quillomar::ui {

/// Every T there is, so that a frame finds them without walking the scene.
template <class T>
class Registry {
 public:
  static void Add(T* component) { Service<Registry>().m_all.push_back(component); }

  /// Those that are active and enabled, oldest first.
  static std::vector<Ref<T>> Live() {
    std::vector<Ref<T>> live;
    std::erase_if(Service<Registry>().m_all, [&](const Ref<T>& ref) {
      const T* component = ref.get();
      if (component && component->isActiveAndEnabled()) live.push_back(ref);
      return !component;
    });
    return live;
  }

 private:
  std::vector<Ref<T>> m_all;
};

}  // namespace quillomar::ui
