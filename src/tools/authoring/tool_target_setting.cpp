/*
 * Fills in the target lists of a scene's tools by matching names. StartCheck collects the tools
 * and targets, and StartSetupToolTarget then works from those lists, so a check has to come first.
 * `tools` and `toolTargetNames` are paired by index.
 */
#include "tools/authoring/tool_target_setting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tools/collision_trigger_tool.h"

namespace quillomar {
namespace {

template <class T>
std::vector<Ref<Object>> ObjectsWith() {
  std::vector<Ref<Object>> objects;
  for (const Ref<T>& component : scene::FindAll<T>()) objects.push_back(component->object());
  return objects;
}

void Aim(CollisionTriggerTool& tool, const std::vector<Ref<Object>>& targets,
         const std::string& name) {
  // Emptied first, so that repeating the setup adds no target twice. A tool whose name matches
  // nothing ends with no targets.
  tool.colliders.clear();
  tool.draggingTips.clear();
  for (const Ref<Object>& target : targets) {
    // Part of the name is enough: "cup" takes both "cup" and "cup_2".
    if (!target || target->name.find(name) == std::string::npos) continue;
    tool.colliders.push_back(target->Get<Collider>());
    if (const Ref<Object> arrow = target->Find("Arrow")) tool.draggingTips.push_back(arrow);
  }
  tool.startDragVoice = nullptr;
  tool.startDragVoicePath.clear();
}

}  // namespace

void ToolTargetSetting::Tick() {
  // With both flags set in one frame, the setup already sees the fresh lists.
  if (std::exchange(startCheck, false)) StartCheck();
  if (startSetupToolsTarget) StartSetupToolTarget();
}

void ToolTargetSetting::StartCheck() {
  StartCheckTools();
  StartCheckTargets();
}

void ToolTargetSetting::StartCheckTools() {
  tools = ObjectsWith<UIDrag>();
  // Names that were already entered are kept, even if the number of tools has changed.
  if (toolTargetNames.empty()) toolTargetNames.resize(tools.size());
}

void ToolTargetSetting::StartCheckTargets() {
  targets = ObjectsWith<Collider>();
  toolTarget.clear();
  checkedToolTargetNames.clear();
  for (const Ref<Object>& target : targets) {
    // Three targets named "cup" leave the count at 2 and one entry in the list of names.
    const auto [entry, isNew] = toolTarget.try_emplace(target->name, 0);
    if (isNew) {
      checkedToolTargetNames.push_back(target->name);
    } else {
      ++entry->second;
    }
  }
}

void ToolTargetSetting::StartSetupToolTarget() {
  startSetupToolsTarget = false;
  for (std::size_t i = 0; i < std::min(tools.size(), toolTargetNames.size()); ++i) {
    if (!tools[i] || toolTargetNames[i].empty()) continue;
    if (const auto tool = tools[i]->Get<CollisionTriggerTool>()) {
      Aim(*tool, targets, toolTargetNames[i]);
    }
  }
  log::Debug("Target设置完成!");
}

}  // namespace quillomar
