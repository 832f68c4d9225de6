/*
 * Keeps the stack of touch blockers in step with their objects: Created pushes, Remove pops the
 * newest, and Destroyed drops whatever is still listed.
 */
#include "shell/block_layer.h"

#include "engine/core/scene.h"
#include "engine/core/service.h"

namespace quillomar {
namespace {

const AtShutdown forgetBlocks([] { BlockLayer::blocks.clear(); });

}  // namespace

void BlockLayer::Show(std::string_view name) { Instantiate(name); }

void BlockLayer::Remove(float delay) {
  if (blocks.empty()) return;
  const Ref<Object> newest = blocks.back()->object();
  // Popped before the destruction, so another Remove during the delay takes the next blocker.
  blocks.pop_back();
  if (delay > 0) {
    Destroy(newest, delay);
  } else {
    DestroyNow(newest);
  }
}

void BlockLayer::Created() { blocks.push_back(this); }

void BlockLayer::Destroyed() { std::erase(blocks, Ref(this)); }

}  // namespace quillomar
