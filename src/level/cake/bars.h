#pragma once

/// The numbers by which the level and its scene know the icon bars. A bar's object ends its name
/// with "_" and its index + 1, and an icon with "_" and its number, from 1.
namespace quillomar::Level1::bars {

constexpr int kChoices = 10;
constexpr int kRemoveIcon = 11;

// The bars before the frostings each have an entry in `decTarget`, and two of them are special.
constexpr int kUnicornStickers = 7;
constexpr int kDraggedDecoration = 9;
constexpr int kFirstFrosting = 10;
constexpr int kFirstStickers = 14;
constexpr int kWings = 21;
constexpr int kCount = 22;

constexpr bool IsFrosting(int bar) { return bar >= kFirstFrosting && bar < kFirstStickers; }

}  // namespace quillomar::Level1::bars
