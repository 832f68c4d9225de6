#pragma once

#include <string>
#include <vector>

#include "game_ui/activities/base_decorate_item.h"
#include "shell/popups/base_pop_up.h"

namespace quillomar {

/// A popup in which the child draws on one item, colours it, and lays a pattern and stickers on it.
///
/// Stickers are drawn at order 0 of the layer "UI", so its template must not carry a canvas of a
/// higher order, as a dialog's does.
class BaseDecoratePopupController : public BasePopUp {
 public:
  /// These are found in the template.
  Ref<BaseDecorateItem> baseDecorateItem;
  Ref<Object> secondContent, pencilIcons, colorIcons, patternIcons, stickerIcons, handTip;
  /// The four groups, in the order of the first bar's buttons.
  std::vector<Ref<Object>> secondIcons;

  /// On closing, the level's view gets "On" + this + "Done" with the popup, unless it is empty.
  std::string messageKey;
  int defaultBgColorIndex = 14;
  int defaultPenColorIndex = 0;
  /// -1 is none.
  int defaultPatternIndex = -1;
  /// What goes before a number and ".png" in the streaming folder. Patterns count from 1, and the
  /// others from 0. Without a path the item's slots, `colorMat` and the icons' own pictures serve.
  std::string baseColorPath, patternPath, stickerPath;
  /// With the Hsv shader.
  MaterialPtr colorMat;

  void ShowSecondBar(Ref<Object> group);
  void ClearSecondBarContent();

  void ChangePenColor(Ref<Object> icon);
  void ChangePenColor(int index, bool sound);
  void ChangeBgColor(Ref<Object> icon);
  void ChangeBgColor(int index, bool sound);
  void ChangePattern(Ref<Object> icon);
  void ChangePattern(int index, bool sound);
  void AddSticker(Ref<Object> icon);
  /// Asks first.
  void ClearAll();

  Routine OpenSequence() override;
  void OnStart() override;
  void OnShow() override;
  void OnClose() override;

  void Created() override;
  void Tick() override;

 private:
  void BindFirstBar();
  void BindIcons(Ref<Object> group, void (BaseDecoratePopupController::*pick)(Ref<Object>));
  void ShowHandTip();
  void RefreshStickerGrips();
  void ChooseDefaults();
  /// A picture that cannot be read leaves the renderer as it is.
  void LoadNumbered(const std::string& path, int number, Ref<SpriteRenderer> renderer,
                    Callback onLoaded = nullptr);

  /// The pen and the stickers poll the pointer, so they would take the touches meant for a dialog.
  bool m_isAsking = false;
};

}  // namespace quillomar
