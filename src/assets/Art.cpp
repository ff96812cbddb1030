/*
 * Builds the stage objects that screens share: text styles, buttons, sky backdrops, list panels
 * and texts in seven language variants. A variant text is a clip with one text field per frame,
 * and showVariant later picks the frame for a language. The helpers add what they build to the
 * parent passed in and hand back references or pointers to it.
 */
#include "assets/Art.h"

namespace assets {

stage::TextStyle textStyle(double size, stage::Color color, bool bold, stage::Align align) {
    stage::TextStyle s;
    s.size = size;
    // The smallest size allowed when text is shrunk to fit: a size of 100 may go down to 45.
    s.minSize = size * 0.45;
    s.color = color;
    s.bold = bold;
    s.align = align;
    return s;
}

stage::Clip& addVariantText(stage::DisplayObject& parent, const std::string& name, stage::Rect box,
                            const stage::TextStyle& style, const Texts& texts) {
    auto& clip = parent.add<stage::Clip>(name, 7);
    // Frames count from 1 and texts from 0, so texts[0] is "v1" on frame 1.
    for (int i = 0; i < 7; ++i)
        clip.addOnFrame<stage::TextField>(i + 1, "v" + std::to_string(i + 1), box, style, texts[static_cast<size_t>(i)]);
    return clip;
}

stage::DisplayObject& addButton(stage::DisplayObject& parent, const std::string& name, stage::Rect face,
                                stage::Color top, stage::Color bottom) {
    auto& button = parent.add<stage::DisplayObject>(name);
    auto& shape = button.add<stage::Shape>("face");
    double r = face.h * 0.3;
    // A soft drop shadow under the face gives the button its press-me depth.
    shape.roundRect({face.x, face.y + 8, face.w, face.h}, r, stage::rgb(0x000000, 60));
    shape.roundRect(face, r, top, bottom);
    button.mouseChildren = false;
    return button;
}

stage::DisplayObject& addLabelledButton(stage::DisplayObject& parent, const std::string& name, stage::Rect face,
                                        stage::Color top, stage::Color bottom, const Texts& label,
                                        const std::string& labelName, double textSize) {
    auto& button = addButton(parent, name, face, top, bottom);
    // Keeps the text clear of the rounded ends: a 400 by 100 face leaves a box of 350 by 88,
    // starting 25 in and 6 down.
    stage::Rect box{face.x + face.h * 0.25, face.y + 6, face.w - face.h * 0.5, face.h - 12};
    addVariantText(button, labelName, box, textStyle(textSize, palette::kPaper), label);
    return button;
}

void drawSky(stage::Shape& s, std::initializer_list<SkyDot> dots, stage::Rect backdrop) {
    s.rect(backdrop, palette::kSkyTop, palette::kSkyBottom);
    // A dot is given by its centre and radius, an ellipse by its bounding box: radius 20 at (100,
    // 100) becomes {80, 80, 40, 40}.
    for (const SkyDot& d : dots) s.ellipse({d.x - d.r, d.y - d.r, 2 * d.r, 2 * d.r}, stage::rgb(d.color, 150));
}

ListPanel addListPanel(stage::DisplayObject& parent, const std::string& name, stage::Rect viewRect, double scale) {
    constexpr double kRestY = 322;
    ListPanel p{};
    p.panel = &parent.add<stage::DisplayObject>(name);
    p.panel->scaleX = p.panel->scaleY = scale;
    p.view = &p.panel->add<stage::Shape>("msk");
    // Drawn from 0 and then moved down to kRestY, as cont is, so the two line up at rest.
    // viewRect.y is not read.
    p.view->rect({viewRect.x, 0, viewRect.w, viewRect.h}, palette::kPaper);
    p.view->y = kRestY;
    p.cont = &p.panel->add<stage::DisplayObject>("cont");
    p.cont->y = kRestY;
    p.cont->setMask(p.view);
    p.items = &p.cont->add<stage::DisplayObject>("items");
    p.items->mouseEnabled = false;
    p.items->mouseChildren = false;
    // Shares the name "msk" with the view but sits under cont, so a path lookup must go through
    // the right parent. It starts as a transparent strip one unit high.
    p.drag = &p.cont->add<stage::Shape>("msk");
    p.drag->rect({viewRect.x, 0, viewRect.w, 1}, stage::rgb(0xffffff, 0));
    return p;
}

void showVariant(stage::DisplayObject& parent, const std::string& path, int lang) {
    // A path that finds nothing, or something other than a clip, is passed over without effect.
    // Language 2 shows frame 3.
    if (auto* clip = dynamic_cast<stage::Clip*>(parent.find(path))) clip->gotoAndStop(lang + 1);
}

}  // namespace assets
