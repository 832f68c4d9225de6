#pragma once

#include "engine/core/math.h"

/// The stage: the portrait part of the window that the game fills.
namespace quillomar::screen {

/// The canvas is at least this big, and grows one way or the other with the window's shape.
constexpr Vec2 kSmallestCanvas{640, 960};
/// What a background must cover.
constexpr Vec2 kLargestCanvas{720, 1136};
constexpr float kCanvasUnitsPerWorldUnit = 100;

/// In drawable pixels.
void SetWindowSize(Vec2 size);
Vec2 windowSize();
/// Where the stage lies in the window, in whole pixels from the bottom left.
Rect stage();
/// The stage in pixels. Screen points count from its bottom left.
inline Vec2 size() { return stage().size(); }
/// The stage in canvas units.
Vec2 canvasSize();

}  // namespace quillomar::screen
