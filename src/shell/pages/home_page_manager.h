#pragma once

#include <string>

#include "engine/animation/skeleton.h"
#include "engine/ui/image.h"
#include "shell/pages/game_page_manager.h"

namespace quillomar {

/// The first page: a fifteen-second intro, and then the play button that leads to the map.
class HomePageManager : public GamePageManager {
 public:
  /// The play button has a Button and an emitter inside it; each of the others has a UIEffect.
  Ref<Image> btnPrivacy, btnRateUs, btnPlay, btnReset, btnMore;
  std::string androidPrivacyUrl;
  /// With the clips "animation" and "standby".
  Ref<Skeleton> mainAnimation;

  void OnClickPlay();
  void OnClickReset();
  void OnClickRateus();
  void OnClickPrivacy();
  static void SetAnchorPosOffset(Ref<Object> rt, Vec2 offset);

  void Init() override;
  void OnLoadingRemoved() override { StartRoutine(Intro()); }
  /// The back key asks whether to quit.
  void Tick() override;

 private:
  Routine Intro();
  void StartShow();
};

}  // namespace quillomar
