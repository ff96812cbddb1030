#pragma once

#include "assets/Art.h"

namespace assets {

// The category screen: the draggable menu of the more-games item and the eight categories.
namespace category {
constexpr int kItems = 9;          // item 0 is the more-games item, 1 to 8 the categories
constexpr double kItemPitch = 136;  // rows of the menu, in the content's units
}  // namespace category

// Item labels, item 0 (more games) then the categories 1 to 8.
extern const Texts kCategoryNames[category::kItems];
// The state text of a category item, off and on.
extern const Texts kCategoryOff;
extern const Texts kCategoryOn;

// Builds the screen's art into its frame layer: the background "fonCat", the title
// "txtZag1_form1", the menu "menuClip" (with the panel "formAddZadanie": view mask "msk",
// content "cont" holding "items" with "cat0".."cat8" and the drag area "msk"), and the
// OK button "butOkCat5". Every category item holds "fon" and "mark" (two frames: off, on),
// "nam" (a variant text), "txtState" (14 frames: off in each language, then on) and its
// hit area "mskCat<n>" on top.
void buildCategoryArt(stage::DisplayObject& layer);

}  // namespace assets
