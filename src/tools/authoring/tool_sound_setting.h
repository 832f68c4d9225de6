#pragma once

#include "tools/collision_trigger_tool.h"

namespace quillomar {

/// An author's notes on the sounds of a scene's tools. It only holds them.
class ToolSoundSetting : public Component {
 public:
  /// Each sound is a clip and a resource path.
  struct ToolData {
    std::string toolName;
    Ref<CollisionTriggerTool> tool;
    AudioClipPtr pickVoClip, dragingClip, startDragClip;
    std::string pickVoPath, dragingSoundPath, startDragSoundPath;
  };

  std::vector<Ref<Object>> searchParents;
  std::string toolPickClipPath = "UI/tools_picked";
  std::vector<Ref<CollisionTriggerTool>> tools;
  std::vector<ToolData> toolDatas;

  void Started() override { object()->name = "[ToolSoundSetting]"; }
};

}  // namespace quillomar
