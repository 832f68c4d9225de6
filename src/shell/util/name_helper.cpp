/*
 * Renames the children in their stored order, clearing the flag first so that one request makes
 * one pass: prefix "a" gives a1, a2.
 */
#include "shell/util/name_helper.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace quillomar {

void NameHelper::Tick() {
  if (!std::exchange(开始更改, false)) return;
  int number = 0;
  for (const Ref<Object>& child : object()->children()) {
    child->name = 连续编号 ? namePrefix + std::to_string(++number) : namePrefix;
  }
  log::Debug("更改完成");
}

}  // namespace quillomar
