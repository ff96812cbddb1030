#pragma once

#include <memory>

#include "assets/Art.h"

namespace assets {

// The word before "3/15" on the results screen, by language (each ends in one blank).
extern const Texts kResultsRoundWord;

// Builds the results screen's art into its frame layer: "fon" (the background, two looks:
// regular, tall), "statZagTxt", the score list "formAddPlayers2" (view mask "msk"; content
// "cont" with "items" and the drag area "msk"), "nowRoundTxt2", "butExitGame" and
// "butNextRound" (labels "txt").
void buildResultsArt(stage::DisplayObject& layer);

// A score row, "playerItem2", with its text fields "nameTxt" and "scoreTxt".
std::unique_ptr<stage::DisplayObject> makePlayerItem2();

}  // namespace assets
