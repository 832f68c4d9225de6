/*
 * Puts one object in the place of another and moves the objects that carry colliders across,
 * matching them by the path of names above them.
 */
#include "tools/authoring/target_collider_transfer.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace quillomar {
namespace {

constexpr int kDeepestPath = 10;

}  // namespace

void TargetColliderTransfer::StartSet() {
  if (!source || !target) return;
  target->SetParent(source->parent());
  target->SetPosition(source->position());
  target->localScale = source->localScale;
  target->SetLocalEulerAngles(source->localEulerAngles());
  // This comes before the paths are worked out, because the walk upwards stops at the source's
  // name as it is then.
  source->name += "_old";

  for (const Ref<Collider>& collider : source->GetAllInChildren<Collider>()) {
    const Ref<Object> holder = collider->object();
    const std::string path = GetRelativeParentPath(holder, source);
    // The source's own collider lies at no path below it.
    if (const Ref<Object> place = holder == source ? nullptr : target->Find(path)) {
      holder->SetParent(place);
      log::Debug("修改成功：" + holder->name);
    } else {
      log::Debug("未找到: " + path);
    }
  }
}

// For a child at parent/A/B/child the walk puts "B/" and then "A/" in front, and "A/B/" loses its
// last slash.
std::string TargetColliderTransfer::GetRelativeParentPath(Ref<Object> child, Ref<Object> parent) {
  std::string path;
  Ref<Object> above = child->parent();
  for (int level = 0; level < kDeepestPath && above && above->name != parent->name; ++level) {
    path = above->name + "/" + path;
    above = above->parent();
  }
  if (!path.empty()) path.pop_back();
  log::Debug(path);
  return path;
}

}  // namespace quillomar
