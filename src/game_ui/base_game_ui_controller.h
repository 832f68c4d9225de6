#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "game_ui/bars/bar_pair.h"
#include "shell/pages/game_page_manager.h"
#include "shell/popups/base_pop_up.h"

namespace quillomar {

class BaseTool;
class HorizontalLayoutGroup;
class VerticalLayoutGroup;

/// The UI of a level, on its "Canvas": corner buttons, hand tips, and a pair of bars on the left
/// and another at the bottom. A first bar holds tools; a second bar shows one icon group at a time.
///
/// It tells the level's view what happens by messages. For a group "ColorIcons" they are
/// "OnChangeColor", with the icon's object, and "OnColorConfirmed". For a second tool "SoapTool"
/// they are "OnTool2SoapClick" and "OnTool2SoapHover", with its CollisionTriggerTool.
class BaseGameUIController : public BaseUI {
 public:
  /// The running page's UI; empty on a page without one.
  static Ref<BaseGameUIController> Published();

  // Found by name at creation; what is not found stays as the scene set it.
  Ref<Object> btnHome, btnMoregame, btnShare, btnNext;
  Ref<Object> handTip, handClickTip;
  Ref<Object> firstBar, secondBar, m_SecondContent, secondIconParent;
  Ref<Object> bottomFirstBar, bottomSecondBar, m_BottomSecondContent, secondIconParentBottom;
  std::vector<Ref<VerticalLayoutGroup>> SecondIcons;
  std::vector<Ref<HorizontalLayoutGroup>> BottomSecondIcons;
  /// Those of the bar that was set up last.
  std::vector<Ref<BaseTool>> tools;

  float firstBarStayPosX = 103;
  float secondBarStayPosX = 90;
  float barHidePosX = -130;
  float firstBottomBarStayPosY = 30;
  float secondBottomBarStayPosY = 150;
  float firstBottomBarHidePosY = -280;
  float secondBottomBarHidePosY = 30;
  /// These get the groups' messages too, after the view.
  std::vector<Ref<Object>> secondIconMessageReciever;
  /// Whether a second bar's close button brings the first bar back.
  bool hideSecondBarAutoShowFirstBar = true;

  void Created() override;
  void Started() override;

  // ---- Hands; positions are in the world

  /// Sweeps from start to end, `during` seconds each time, until it is hidden.
  void ShowHandTip(Vec3 startPos, Vec3 endPos, float during);
  void HideHandTip();
  void ShowHandClickTip(Vec3 pos);
  void HideHandClickTip();

  // ---- Buttons

  /// Drops the top buttons in.
  Routine ShowUI(float delay);
  /// The button answers one click. While it shows, another call changes nothing.
  void ShowNextStepBtn(Callback clickCallBack);
  void ShowShareBtn();

  // ---- Bars

  void ShowFirstBar(Callback callback = nullptr);
  void ShowBottomFirstBar(Callback callback = nullptr);
  void HideFirstBar();
  void HideBottomFirstBar();

  /// Input is blocked until the bar is in. An index that names no group does nothing.
  void ShowSecondBar(int index);
  void ShowSecondBar(std::string_view name);
  void ShowSecondBar(Ref<Object> group);
  void ShowBottomSecondBar(int index);
  void ShowBottomSecondBar(std::string_view name);
  void ShowBottomSecondBar(Ref<Object> group);
  /// Confirms the group, which takes no picks from now on. Does nothing when the bar holds none.
  void HideSecondBar(bool showFirstBar);
  void HideBottomSecondBar(bool showFirstBar);
  void ClearSecondBarContent();
  void ClearBottomSecondBarContent();
  /// Adopts a group that was made after the scene.
  void AddSecondIcons(Ref<Object> group);
  void SetUpAllCollisionTriggerTools(Ref<Object> bar);

  // ---- Side panels, which come and go by the nearer edge of the screen

  static void SetupTransform(Ref<Object> panel);
  static void ShowTransform(Ref<Object> panel, Callback callback, bool sound);
  static void HideTransform(Ref<Object> panel, Callback callback, bool sound);

  template <class T>
  Ref<T> ShowSecondPopup(const std::string& name, Ref<Object> start) {
    return BasePopUp::Show<T>(name, start);
  }

 private:
  BarPair left() const;
  BarPair bottom() const;

  void SetUpBars();
  void SetUpLeftGroup(Ref<Object> group);
  void SetUpBottomGroup(Ref<Object> group);
  void SetUpGroup(Ref<Object> group, Callback afterPick);
  void HideSecond(const BarPair& bars, bool showFirstBar);
  /// Gives up a blocker when the slide is over, whether it arrived or was stopped.
  void UnblockAfter(Tween slide);
  /// The view, and then the extra receivers.
  std::vector<Ref<Object>> Audience() const;

  Tween m_HandTipQue;
};

}  // namespace quillomar
