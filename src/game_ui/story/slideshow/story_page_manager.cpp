/*
 * Takes the page from the end of loading to the map. The slideshow's finish and its skip both
 * arrive at Skip, and so does the page's own button after a delay.
 */
#include "game_ui/story/slideshow/story_page_manager.h"

#include "game_ui/story/dialogue/audio_helper.h"
#include "game_ui/story/grow_button.h"
#include "shell/loading/loading.h"

namespace quillomar {

void StoryPageManager::Init() { CollapseButton(btnSkip); }

void StoryPageManager::OnLoadingRemoved() {
  StartRoutine(uiController->ShowUI(3));
  StartPrevSmDisplay();
}

void StoryPageManager::StartPrevSmDisplay() {
  // Added before Show, since StartText plays no slide while OnFinished has no listener.
  prevSmDisplay->OnFinished.Add(this, &StoryPageManager::OnStoryEnd);
  prevSmDisplay->OnSkiped.Add(this, &StoryPageManager::OnStoryEnd);
  prevSmDisplay->object()->SetActive(true);
  prevSmDisplay->Show();
}

void StoryPageManager::Skip() {
  // A delayed call from OnClickSkip may still be waiting; if the show ends within those 0.6
  // seconds, the page would otherwise be left twice.
  StopAllRoutines();
  Destroy(AudioHelper::Instance()->object());
  Loading::Create("MapPage", 0);
}

void StoryPageManager::ShowSkip() {
  btnSkip->object()->SetActive(true);
  // Off while the button grows; GrowButton turns it on at full size.
  btnSkip->raycastTarget = false;
  CollapseButton(btnSkip);
  GrowButton(btnSkip, 0.5f);
}

void StoryPageManager::HideSkipAndText() {
  CollapseButton(btnSkip);
  btnSkip->object()->SetActive(false);
}

void StoryPageManager::OnClickSkip() {
  // A second tap would start a second countdown.
  btnSkip->raycastTarget = false;
  StartRoutine(After(0.6f, [this] { Skip(); }));
}

}  // namespace quillomar
