#pragma once

#include <array>
#include <initializer_list>
#include <string>

#include "stage/Clip.h"
#include "stage/Shape.h"
#include "stage/TextField.h"

namespace assets {

// One text per language, in language order: English, Russian, German, French, Spanish,
// Portuguese, Italian.
using Texts = std::array<const char*, 7>;

// The game's palette.
namespace palette {
inline const stage::Color kSkyTop = stage::rgb(0x2b1055);
inline const stage::Color kSkyBottom = stage::rgb(0x7597de);
inline const stage::Color kPanel = stage::rgb(0xffffff, 235);
inline const stage::Color kInk = stage::rgb(0x2d2350);
inline const stage::Color kPaper = stage::rgb(0xffffff);
inline const stage::Color kAccent = stage::rgb(0xff7a59);
inline const stage::Color kAccentDark = stage::rgb(0xe0553a);
inline const stage::Color kGreen = stage::rgb(0x3bc47a);
inline const stage::Color kGreenDark = stage::rgb(0x24a062);
inline const stage::Color kRed = stage::rgb(0xf0506e);
inline const stage::Color kRedDark = stage::rgb(0xc93352);
inline const stage::Color kGold = stage::rgb(0xffc94a);
inline const stage::Color kMuted = stage::rgb(0xb9b3d6);
}  // namespace palette

// A clip with one frame per language (frame lang + 1), each a text field in `box`.
stage::Clip& addVariantText(stage::DisplayObject& parent, const std::string& name, stage::Rect box,
                            const stage::TextStyle& style, const Texts& texts);

// A button: a rounded, shaded face with the given colours; the whole button takes the pointer
// (its parts never appear as the target of a tap). Its label, if any, is added by the caller.
stage::DisplayObject& addButton(stage::DisplayObject& parent, const std::string& name, stage::Rect face,
                                stage::Color top, stage::Color bottom);

// A button whose label is a variant text named `labelName` ("txt" by default) filling its face.
stage::DisplayObject& addLabelledButton(stage::DisplayObject& parent, const std::string& name, stage::Rect face,
                                        stage::Color top, stage::Color bottom, const Texts& label,
                                        const std::string& labelName = "txt", double textSize = 56);

// A style for text drawn on the game's backgrounds and buttons.
stage::TextStyle textStyle(double size, stage::Color color, bool bold = true,
                           stage::Align align = stage::Align::Center);

// A confetti dot of the sky: centre, radius and colour.
struct SkyDot {
    double x, y, r;
    unsigned color;
};

// Larger than the stage, so any screen shape shows sky in the borders.
inline constexpr stage::Rect kSkyBackdrop{-400, -400, 1880, 2720};

// The screens' background: the sky gradient over `backdrop`, with confetti dots on it.
void drawSky(stage::Shape& s, std::initializer_list<SkyDot> dots, stage::Rect backdrop = kSkyBackdrop);

// The parts of a dragged list's panel.
struct ListPanel {
    stage::DisplayObject* panel;
    stage::Shape* view;              // the view mask "msk"
    stage::DisplayObject* cont;      // the content, the only part that moves
    stage::DisplayObject* items;     // the rows; they leave the pointer to the drag area
    stage::Shape* drag;              // the content's drag area "msk", sized by the list's redraw
};

// A list panel drawn at `scale` times its own size, whose content rests at y 322 of the panel
// behind a view mask `view` (in the panel's units).
ListPanel addListPanel(stage::DisplayObject& parent, const std::string& name, stage::Rect view, double scale);

// Shows variant lang + 1 of a variant clip found by name under `parent` (dotted path allowed).
void showVariant(stage::DisplayObject& parent, const std::string& path, int lang);

}  // namespace assets
