#pragma once

#include "autoplay/player.h"

/// The stretch from the flour to the Next button after baking.
namespace quillomar::autoplay {

/// All of the below, in order. The layers get different colours.
void PlayKitchen(Player& player);

void AddDryIngredients(Player& player);
void AddButterAndShortening(Player& player);
void AddEggsAndVanilla(Player& player);
void CombineMixes(Player& player);
/// The four above, each with its stirring.
void MakeBatter(Player& player);
/// Presses the bottle of a colour from 1 to 5.
void PickColour(Player& player, int colour);
/// Stirs the picked colour in and pours the batter of a layer, counted from 0, into its pan.
void FillPan(Player& player, int layer);
void LoadOven(Player& player, int layers);
/// Ends when the cakes show and the Next button waits.
void Bake(Player& player);

/// Rubs "Spoon", "Mixer" or "ColourSpoon" round the bowl until the game takes it away.
void Stir(Player& player, const std::string& tool, const std::string& step);
/// Waits until the item of that name has come to rest and may be dragged.
Ref<Object> WaitForTurn(Player& player, const std::string& item);
/// The screen point of the middle of the bowl on the mat.
Vec2 BowlPoint();

}  // namespace quillomar::autoplay
