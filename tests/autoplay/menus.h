#pragma once

#include "autoplay/player.h"

/// The stretch from the launch to the start of the level.
namespace quillomar::autoplay {

/// Until the scene of that name is there and its loading screen has gone.
void WaitForPage(Player& player, const std::string& name);

/// Opens the game, as the window does, and watches the launch until the home page shows.
void Launch(Player& player);
/// Watches the home page's intro until the play button works.
void WatchHomeIntro(Player& player);
/// From the home page, until the map shows.
void GoToMap(Player& player);
/// Closes the map's request for a rating, if there is one.
void CloseRateUs(Player& player);
/// On the map, taps cake 1 to 4 and waits until the game asks for the level. A request for a rating
/// is closed first.
void ChooseCake(Player& player, int cake);

}  // namespace quillomar::autoplay
