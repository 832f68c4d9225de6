#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "shell/pages/base_view.h"

namespace quillomar {

class BaseTool;
class Skeleton;
class UIToolCompleteCheck;

/// The base of a level's "GameView". It knows the tools of the first bars and when they are all
/// done, and it is where the game UI sends its messages.
class BaseGameViewController : public BaseView {
 public:
  /// The running page's view; empty on a page without one.
  static Ref<BaseGameViewController> Published();

  Ref<Object> gameUIControllerObject;
  /// Finishing one tool enables the next.
  bool useToolInOrder = false;
  Ref<Object> container, bg;
  /// These two are filled when the game UI starts.
  std::vector<Ref<UIToolCompleteCheck>> checkTools;
  std::map<std::string, Ref<BaseTool>> allToolsDic;
  Ref<Skeleton> mainArmature;

  /// Praises the child, locks the tool icon `t` and, a moment later, ticks it off.
  virtual void SetToolDone(Ref<Object> t);
  virtual void OnAllToolsDone() = 0;
  /// Starts the page's level-complete sequence.
  virtual void OnGameDone();

 private:
  void AdvanceTools();
};

}  // namespace quillomar
