/*
 * Keeps the one connection to the device in an engine service and answers everything else through
 * it. Without a connection, reachability reads as NotReachable, while a field look-up throws.
 */
#include "sdk_bridge/android/android.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/service.h"

namespace quillomar::android {
namespace {

struct Connection {
  std::shared_ptr<Device> device;
};

Device* device() { return Service<Connection>().device.get(); }

}  // namespace

void Connect(std::shared_ptr<Device> device) { Service<Connection>().device = std::move(device); }

bool onDevice() { return device() != nullptr; }

JavaObject& StaticField(std::string_view className, std::string_view field) {
  // No device and no such field both end as null here, so one check covers them.
  JavaObject* found = onDevice() ? device()->FindStatic(className, field) : nullptr;
  if (!found) throw std::runtime_error(fmt::format("Android has no {}.{}", className, field));
  return *found;
}

Reachability reachability() {
  return onDevice() ? device()->reachability() : Reachability::NotReachable;
}

}  // namespace quillomar::android
