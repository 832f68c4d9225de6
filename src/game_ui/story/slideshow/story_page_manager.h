#pragma once

#include "game_ui/story/slideshow/story_ui_controller.h"
#include "game_ui/story/slideshow/summary_display_ui.h"
#include "shell/pages/game_page_manager.h"
#include "shell/resources/picture_loaders.h"

namespace quillomar {

/// A page that plays a slideshow and then, or when the child skips it, goes to the map.
class StoryPageManager : public GamePageManager, public PictureLoaders {
 public:
  /// The story page created last.
  static inline Ref<StoryPageManager> Instance;

  /// For the scene's own use.
  Ref<Object> gameView;
  Ref<Image> btnSkip;
  Ref<StoryUIController> uiController;
  Ref<SummaryDisplayUI> prevSmDisplay;

  /// It does not become the current game page.
  void Created() override { Instance = this; }
  void Init() override;
  void OnLoadingRemoved() override;

  void StartPrevSmDisplay();
  void OnStoryEnd() { Skip(); }
  /// Leaves for the map.
  void Skip();

  // The page's own skip button.
  void ShowSkip();
  void HideSkipAndText();
  void OnClickSkip();
};

}  // namespace quillomar
