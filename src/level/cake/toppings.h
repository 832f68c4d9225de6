#pragma once

#include "game_ui/activities/topping.h"

/// How the things that are dragged about on the cake behave.
namespace quillomar::Level1::toppings {

constexpr std::string_view kCakeArea = "captrueCheack";

constexpr Topping::Rules kSticker{
    .area = kCakeArea, .scale = 1, .fate = Topping::WhenDroppedOutside::Vanish};
constexpr Topping::Rules kDraggedDecoration{
    .area = kCakeArea, .scale = 1, .fate = Topping::WhenDroppedOutside::ComeBack};

}  // namespace quillomar::Level1::toppings
