#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Geometry.h"

namespace stage {

enum class Align { Left, Center, Right };

struct TextStyle {
    double size = 40;      // stage units, before fitting
    double minSize = 16;   // fitting never shrinks below this
    Color color{};
    Align align = Align::Center;
    bool bold = false;
    bool wrap = true;
    bool middle = true;    // vertically centred in the box
};

// What the display tree needs from whoever draws it. Coordinates are in window pixels:
// the stage has already applied every transform, including the show-all mapping.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void fillPolygon(const std::vector<Point>& points, Color top, Color bottom) = 0;
    // `scale` is the vertical scale from stage units to pixels; `squeeze` the horizontal scale
    // relative to it (below 1 while the text turns about its vertical axis): the text is laid out
    // unsqueezed and then drawn narrower, rather than wrapped anew.
    virtual void drawText(const std::string& utf8, Rect box, const TextStyle& style, double scale,
                          bool mirrored, double squeeze) = 0;
    virtual void pushClip(Rect r) = 0;
    virtual void popClip() = 0;

    // Layers: pictures of a still subtree kept between frames, so that a frame only composites
    // them. A renderer that keeps none answers false and the stage draws everything directly.
    virtual bool keepsLayers() const { return false; }
    // Whether the picture made as `version` of layer `key` is still held.
    virtual bool holdsLayer(uint64_t /*key*/, uint64_t /*version*/) const { return false; }
    // Starts drawing into layer `key`, which is made (again) to cover `pixels`, a rectangle of whole
    // window pixels; until endLayer every call draws into it in window coordinates, unclipped by
    // what was pushed before. False when no layer can be made: nothing then goes into it.
    virtual bool beginLayer(uint64_t /*key*/, uint64_t /*version*/, Rect /*pixels*/) { return false; }
    virtual void endLayer() {}
    // Draws the whole picture of layer `key` into `to` (window pixels; scaled when the sizes differ).
    virtual void drawLayer(uint64_t /*key*/, Rect /*to*/) {}
};

// Measures text the way the renderer will draw it, so layout can be checked without a window.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Lines that `utf8` wraps into at `size` within `width`, and the height of one line.
    virtual std::vector<std::string> wrap(const std::string& utf8, double size, bool bold, double width) = 0;
    virtual double lineHeight(double size, bool bold) = 0;
    virtual double lineWidth(const std::string& utf8, double size, bool bold) = 0;
};

// The size at which `utf8` fits `box`, or 0 when even minSize does not fit.
double fittedTextSize(TextMeasure& m, const std::string& utf8, Rect box, const TextStyle& style);

}  // namespace stage
