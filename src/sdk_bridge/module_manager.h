#pragma once

#include "sdk_bridge/persistent_manager.h"

namespace quillomar {

/// The SDK's hook for games made of several modules. This game is one, so the hook is empty.
class ModuleManager : public PersistentManager<ModuleManager> {
 public:
  static constexpr char kObjectName[] = "[ModuleManager]";

  void EnterModule(const std::string& /*moduleName*/, bool /*isShowAds*/) {}

  void Created() override { BecomeInstance(); }
};

}  // namespace quillomar
