/*
 * Joins the stretches into whole games. StartGame ends on the map, where MakeCake both starts and
 * ends, so cakes can follow one another.
 */
#include "autoplay/play_through.h"

#include "autoplay/kitchen.h"
#include "autoplay/menus.h"
#include "autoplay/party_table.h"

namespace quillomar::autoplay {

void StartGame(Player& player) {
  Launch(player);
  WatchHomeIntro(player);
  GoToMap(player);
}

void MakeCake(Player& player, int cake) {
  ChooseCake(player, cake);
  PlayKitchen(player);
  PlayPartyTable(player, cake);
}

}  // namespace quillomar::autoplay
