/*
 * Collects shutdown work as it is registered and runs it when an engine ends; the resets stay
 * registered for the next engine.
 */
#include "engine/core/service.h"

#include <vector>

namespace quillomar {
namespace {

std::vector<void (*)()> serviceEnds;

std::vector<std::function<void()>>& Resets() {
  // Made on first use, because AtShutdown objects at namespace scope may be constructed before
  // this file's own statics.
  static std::vector<std::function<void()>> resets;
  return resets;
}

}  // namespace

AtShutdown::AtShutdown(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void detail::OnServicesEnd(void (*end)()) { serviceEnds.push_back(end); }

void detail::EndServices() {
  for (const auto& reset : Resets()) reset();
  while (!serviceEnds.empty()) {
    const auto end = serviceEnds.back();
    // Taken off first, because a service's destructor may make another service, which this loop
    // then ends too.
    serviceEnds.pop_back();
    end();
  }
}

}  // namespace quillomar
