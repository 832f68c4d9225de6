#pragma once

#include "shell/pages/game_page_manager.h"
#include "shell/pages/map_page_view_controller.h"
#include "shell/pages/map_ui_controller.h"

namespace quillomar {

/// The page on which a cake is chosen. After every third finished cake it asks for a rating.
class MapPageManager : public GamePageManager {
 public:
  static inline Ref<MapPageManager> Instance;

  Ref<MapPageViewController> viewController;
  Ref<MapUIController> uiController;

  /// The cakes finished since the last time of asking.
  int GetPlayLvTimes() const;
  void ResetPlayLvTimes();

  /// The map does not become `gamePageInstance`.
  void Created() override { Instance = this; }
  void Init() override {}
  void OnLoadingRemoved() override;
};

}  // namespace quillomar
