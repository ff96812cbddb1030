#pragma once

#include <string>

#include "DisplayObject.h"

namespace stage {

// A text the code sets, drawn inside a box: wrapped at words, aligned, and shrunk
// (down to style.minSize) until it fits the box.
class TextField : public DisplayObject {
public:
    TextField(std::string name, Rect box, TextStyle style, std::string text = {});

    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    Rect box() const { return box_; }
    void setBox(Rect b) { box_ = b; }
    const TextStyle& style() const { return style_; }
    TextStyle& style() { return style_; }

protected:
    bool hitsSelf(Point p) const override { return box_.contains(p); }
    Rect selfBounds() const override { return box_; }
    void drawSelf(Renderer& r, const Transform& t, double opacity) const override;
    void hashSelf(PictureHash& h) const override;
    unsigned selfWeight() const override { return text_.empty() ? 0u : 1u; }

private:
    std::string text_;
    Rect box_;
    TextStyle style_;
};

}  // namespace stage
