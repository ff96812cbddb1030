#pragma once

#include <memory>

#include "assets/Art.h"

namespace assets {

// Text before the player count of the players screen ("Players: "), by language.
extern const Texts kPlayersCountPrefix;

// Builds the players screen's art into its frame layer: "fon0" (the full background),
// "playersTxt", "fon1" (two looks: regular, tall), "txtZag1_form2", the players list
// "formAddPlayers" (view mask "msk"; content "cont" with "items" and the drag area "msk"),
// "butDel_form2" and "butAdd_form2" (labels "txt"), "fon2", "txtZag2_form2",
// "butTimeMinus_form2", "butTimePlus_form2", "txtTimeRound_form2", "butBack6" and "butOkCat6"
// (labels "txt").
void buildPlayersArt(stage::DisplayObject& layer);

// A row of the players list, "playerItem": its name field "txt" and a badge with the
// player's place in the list (1 for the first player).
std::unique_ptr<stage::DisplayObject> makePlayerItem(int place);

}  // namespace assets
