#pragma once

#include "assets/Art.h"

namespace assets {

// The language screen's art, built into the screen's layer at the regular layout's places.
struct LanguageArt {
    stage::Shape* fonLang = nullptr;             // full-stage background
    stage::DisplayObject* formFlag = nullptr;    // the panel behind the flag
    stage::Clip* flags = nullptr;                // seven frames, flag 1 English .. 7 Italian
    stage::DisplayObject* butLeft = nullptr;     // previous flag
    stage::DisplayObject* butRight = nullptr;    // next flag
    stage::DisplayObject* butOk = nullptr;       // OK
};

namespace language {
// Regular-layout places of the panel and of the OK button (their tall-layout places are the
// screen's: the art is drawn so that both sets of places look right).
constexpr double kPanelY = 240;
constexpr double kOkY = 1840;
}  // namespace language

// Builds "fonLang", "formFlag", "flags", "butLeft_formFlag", "butRight_formFlag" and
// "butOkStat2" into `layer`, in that order (later ones on top).
LanguageArt buildLanguageArt(stage::DisplayObject& layer);

// The sky with confetti that the language and rules screens stand on, larger than the stage.
void drawSkyBackground(stage::Shape& s);

// Draws flag `number` (1 to 7, in language order) into `s`, filling `r` with rounded corners.
void drawFlag(stage::Shape& s, int number, stage::Rect r);

}  // namespace assets
