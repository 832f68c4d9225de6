#pragma once

#include <functional>

namespace quillomar {

namespace detail {
void OnServicesEnd(void (*end)());
/// Runs every AtShutdown, and then ends the services, newest first.
void EndServices();
}  // namespace detail

/// The one T of this run of the engine, made on first use and destroyed when the engine ends.
/// Modules keep their state in one, so that the next engine in the same process starts clean.
template <class T>
T& Service() {
  static T* instance = nullptr;
  if (!instance) {
    instance = new T();
    detail::OnServicesEnd([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Puts a static field back whenever an engine ends. Define one at namespace scope beside the
/// field. A static Ref needs none: it reads as empty by itself.
struct AtShutdown {
  explicit AtShutdown(std::function<void()> reset);
};

}  // namespace quillomar
