/*
 * Keeps the table through which a Ref finds its entity. An entity takes a slot when constructed
 * and gives it back in Retire, which raises the slot's generation so that older handles no longer
 * match, even after the slot is reused.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/log.h"

namespace quillomar {
namespace {

struct Slot {
  Entity* entity = nullptr;
  // Starts at 1 so that a default Handle, whose generation is 0, does not match a fresh slot.
  std::uint32_t generation = 1;
};

// The table outlives every engine, so a static Ref from an earlier run stays empty.
std::vector<Slot> slots;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Entity* detail::Resolve(Handle handle) {
  if (handle.slot >= slots.size()) return nullptr;
  const Slot& slot = slots[handle.slot];
  return slot.generation == handle.generation ? slot.entity : nullptr;
}

void detail::ThrowEmptyRef(const std::type_info& ref) {
  // The demangled name is allocated with malloc, hence std::free; it is null on failure.
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(ref.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("used an empty ") + (name ? name.get() : ref.name()));
}

void detail::ReportFailure(Handle culprit, const std::exception& failure) {
  const Entity* entity = Resolve(culprit);
  log::Error((entity ? entity->Describe() : "A callback") + ": " + failure.what());
}

Entity::Entity() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
    slots.emplace_back();
  }
  m_handle = {freeSlots.back(), slots[freeSlots.back()].generation};
  freeSlots.pop_back();
  slots[m_handle.slot].entity = this;
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The destructor calls this again after an early Retire. Freeing the slot twice would hand it to
  // two entities.
  if (retired()) return;
  slots[m_handle.slot] = {nullptr, m_handle.generation + 1};
  freeSlots.push_back(m_handle.slot);
}

std::size_t Entity::liveCount() { return slots.size() - freeSlots.size(); }

}  // namespace quillomar
