/*
 * Hands a field's text, box and style to the renderer, hashes that same state for change
 * detection, and searches downwards for a font size at which a text fits its box.
 */
#include "TextField.h"

#include <algorithm>
#include <cmath>

namespace stage {

TextField::TextField(std::string name, Rect box, TextStyle style, std::string text)
    : DisplayObject(std::move(name)), text_(std::move(text)), box_(box), style_(style) {}

// Anything that alters the drawn text has to be added here, or the change leaves the hash as it
// was.
void TextField::hashSelf(PictureHash& h) const {
    h.add(text_);
    h.add(box_);
    h.add(style_.size);
    h.add(style_.minSize);
    h.add(style_.color);
    h.add(static_cast<int>(style_.align));
    h.add(style_.bold);
    h.add(style_.wrap);
    h.add(style_.middle);
}

void TextField::drawSelf(Renderer& r, const Transform& t, double opacity) const {
    if (text_.empty()) return;
    TextStyle s = style_;
    // The clamp keeps the product within the alpha byte: 200 at opacity 0.5 gives 100, and an
    // opacity of 1.5 still gives 200.
    s.color.a = static_cast<unsigned char>(std::lround(s.color.a * std::clamp(opacity, 0.0, 1.0)));
    // The renderer fits the text in the box's own units and then scales it; a mirrored
    // (turned past 90 degrees) field is drawn flipped.
    double sy = std::fabs(t.sy);
    // The last argument is the width relative to the height: sx -0.5 with sy 1 gives a mirrored
    // text at 0.5. A zero sy passes 0 instead of dividing by it.
    r.drawText(text_, t.apply(box_), s, sy, t.sx < 0, sy > 0 ? std::fabs(t.sx) / sy : 0);
}

double fittedTextSize(TextMeasure& m, const std::string& utf8, Rect box, const TextStyle& style) {
    // Sizes 30 down to 28 are tried as 30, 29, 28; when none fits the result is 0.
    for (double size = style.size; size >= style.minSize; size -= 1) {
        if (!style.wrap) {
            if (m.lineWidth(utf8, size, style.bold) <= box.w && m.lineHeight(size, style.bold) <= box.h) return size;
            continue;
        }
        auto lines = m.wrap(utf8, size, style.bold, box.w);
        bool wide = false;
        // Height alone is not enough: one line still wider than the box rejects the size.
        for (auto& l : lines)
            if (m.lineWidth(l, size, style.bold) > box.w) wide = true;
        if (!wide && static_cast<double>(lines.size()) * m.lineHeight(size, style.bold) <= box.h) return size;
    }
    return 0;
}

}  // namespace stage
