#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace quillomar {

/// Gives the tools of a scene their targets by name. It fills in their settings, which a tool reads
/// when it starts.
class ToolTargetSetting : public Component {
 public:
  /// Each asks for the operation of its name in the next frame, and is then cleared.
  bool startCheck = false;
  bool startSetupToolsTarget = false;

  /// The active objects that have a collider, and those that have a UIDrag.
  std::vector<Ref<Object>> targets, tools;
  /// How many targets bear each name, less one; and those names in the order found.
  std::map<std::string, int> toolTarget;
  std::vector<std::string> checkedToolTargetNames;
  /// For each tool, what its targets' names contain. A tool with an empty entry is left alone.
  std::vector<std::string> toolTargetNames;

  /// Collects the tools and the targets.
  void StartCheck();
  void StartCheckTools();
  void StartCheckTargets();
  /// A tool's tips become its targets' arrows, and it loses its voice.
  void StartSetupToolTarget();

  void Started() override { object()->name = "[ToolTargetSetting]"; }
  void Tick() override;
};

}  // namespace quillomar
