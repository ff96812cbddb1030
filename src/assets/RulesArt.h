#pragma once

#include "assets/Art.h"

namespace assets {

namespace rules {
constexpr int kPages = 4;
// Regular-layout places, in the rules clip's own coordinates. Each control is drawn below its
// origin so that the tall layout's places (buttons at y 1100, the indicator at y 1150, the
// title at y -100) fill the taller screen without running off it.
constexpr double kButtonY = 1000;    // butExit and butExit2
constexpr double kPointsY = 1000;    // the page indicator
constexpr double kOffStageX = -800;  // where the art keeps butExit2 and butFeedback at first
}  // namespace rules

// Texts of the pages (title txt1 and body txt2, page 1 to 4) and of the buttons.
extern const Texts kRulesTitle[rules::kPages];
extern const Texts kRulesBody[rules::kPages];
extern const Texts kRulesExit;
extern const Texts kRulesExit2;
extern const Texts kRulesFeedback;

// The full-stage background of the rules screen, "fonRules".
void buildRulesBackground(stage::DisplayObject& layer);

// Builds the rules clip's art. Each page's frame layer holds its panel and its texts "txt1" and
// "txt2" (variant clips); over all pages stand "points" (four frames, one look per page), the
// swipe area "msk", and the buttons "butExit" and "butExit2" (variant clips: the whole button
// has one frame per language) and "butFeedback" (its label "txt" is the variant clip), the three
// buttons cut to the stage's width by the mask "buttonsArea".
void buildRulesArt(stage::Clip& rules);

}  // namespace assets
