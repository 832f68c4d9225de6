#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"

namespace quillomar {

class ProgressIndicator;

/// The parts of a level's UI that the level itself needs. Its BaseGameUIController finds the rest.
struct LevelUI {
  Ref<ProgressIndicator> progress;
  /// Next's twin under the bar, inactive and at scale 0. It points back at scale (-0.8, 0.8, 0.8).
  Ref<Object> backButton;
};

/// Builds the corner buttons, Next and Back, the empty bars, the progress bar, the hand tips and
/// the page's three particles. Call it after the props are on the canvas, so that it lies over
/// them. The scene adds the UI controller to the canvas itself.
///
/// The UI keeps to the top 130 canvas units, the left 165 while a bar is open, and the two bottom
/// corners, 150 wide and 220 high.
LevelUI AddLevelUI(Ref<Object> canvas);

/// With OneOfMany the icon picked last is marked, and answers no more taps while it is.
enum class Picking { OneOfMany, Repeated };

/// The next group of the left bar, after AddLevelUI. Groups are numbered in the order added.
Ref<Object> AddIconGroup(Ref<Object> canvas, std::string name, Picking picking);

/// A tile below the group's others, whose child "Icon" shows the resource `picture`.
Ref<Object> AddIcon(Ref<Object> group, std::string name, const std::string& picture,
                    std::function<void(Ref<Object> icon)> onPick);

/// The templates of the level's indicators and of its share and menu popups.
void RegisterLevelUI();

}  // namespace quillomar
