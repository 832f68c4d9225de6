#pragma once

#include <vector>

#include "autoplay/player.h"

/// The stretch from the plating to the return to the map.
namespace quillomar::autoplay {

/// All of the below, in order, for cake 1 to 4, with a look at the photo and a second helping.
void PlayPartyTable(Player& player, int cake);

/// These wait until the button has popped in.
void TapNext(Player& player);
void TapBack(Player& player);

/// Stacks the layers, with cream between them, and ends when the Next button waits.
void StackLayers(Player& player);
/// Dips the spoon of that number, from 1, and waits until it is home again.
void DipSpoon(Player& player, int number);
void SmoothCream(Player& player, int number);
void PlaceLayer(Player& player, int number);

/// The indices of a cake's bars, from its frosting on.
std::vector<int> BarsOf(int cake);
/// The index of the bar that shows, or -1.
int OpenBar();
/// Until that bar is in and its icons have settled.
void WaitForBar(Player& player, int bar);
/// The icon of the open bar that has that number.
Ref<Object> IconOf(int choice);
/// Scrolls the open bar to an icon, 1 to 10 or the remove icon's 11, and taps it.
void Pick(Player& player, int choice);
/// Scribbles to and fro until the frosting is done.
void Scribble(Player& player);
/// Frosts the cake and picks something in every other bar, until the last Next button waits.
void Decorate(Player& player, int cake);

/// Taps the prompt and bites until the cake is gone. Answers how many bites that took.
int EatCake(Player& player);
/// The stored "play_lv_times" and "lv_complete_count".
glm::ivec2 CakeCounts();
/// Gives up unless both counts of finished cakes have risen by one when the map shows.
void FinishLevel(Player& player);

}  // namespace quillomar::autoplay
