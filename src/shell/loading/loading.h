#pragma once

#include <optional>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace quillomar {

/// The screen through which every scene change goes, on the root of the template "Loading". It
/// blocks input, passes through the empty scene "LoadingPage", and stays over the new scene until
/// that scene's page calls Remove.
class Loading : public Component {
 public:
  /// The live screen; there is never more than one.
  static inline Ref<Loading> current;

  /// While a screen is alive the request is dropped, and that screen is returned.
  static Ref<Loading> Create(std::string nextScene, float delay);

  /// A root canvas, on the screen's own object.
  Ref<Canvas> canvas;
  /// Covers the stage, over the content, for the fade through black.
  Ref<Image> block;
  Ref<Object> content;
  /// Seconds before the transition starts.
  float delay = 0;
  /// Extra seconds in the transit scene.
  float nextDelay = 0;
  /// Seconds of each of the two fades.
  float tweenTime = 0.1f;
  std::string nextScene;
  /// Shows the studio animation in place of the transition.
  bool isLaunchLoading = false;
  /// After the transition, before the old scene goes.
  Event<Ref<Loading>> OnLoadStart;
  /// Just before the new scene loads, and once it has.
  Event<Ref<Loading>> OnLoading, OnLoadEnd;
  /// After both fades.
  Event<Ref<Loading>> OnRemoved;
  /// May be empty.
  Ref<Object> transitionAnim;
  Ref<Object> studioAnim;

  void Remove();
  /// Loads `nextScene`, or removes the screen when there is none.
  void CheckAdShow();

  void Created() override;
  void Started() override;

 private:
  /// A scene on its way in.
  struct SceneLoad {
    explicit SceneLoad(const std::string& sceneName) { scene::LoadAsync(sceneName); }
    bool isDone() const { return !scene::isLoading(); }
  };

  Routine Open();
  Routine LoadScene();
  Routine SwitchTo(std::string sceneName);
  Routine FadeAway();
  void CoverScene();

  std::optional<SceneLoad> m_ao;
  Ref<Image> m_canvasBlock;
  bool m_removing = false;
};

}  // namespace quillomar
