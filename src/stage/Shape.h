/*
 * Collects filled polygons in one display object: the builder methods return a Shape reference, so
 * calls can be chained, and the overrides answer the display tree's hit tests, bounds, drawing and
 * change detection.
 */
#pragma once

#include <vector>

#include "DisplayObject.h"

namespace stage {

// Vector art: filled polygons, each with a vertical gradient (top and bottom colours).
class Shape : public DisplayObject {
public:
    using DisplayObject::DisplayObject;

    Shape& polygon(std::vector<Point> points, Color top, Color bottom);
    // A plain colour is a gradient with equal ends. The vector is moved on, so the points are not
    // copied again.
    Shape& polygon(std::vector<Point> points, Color c) { return polygon(std::move(points), c, c); }
    Shape& rect(Rect r, Color top, Color bottom);
    Shape& rect(Rect r, Color c) { return rect(r, c, c); }
    Shape& roundRect(Rect r, double radius, Color top, Color bottom);
    Shape& roundRect(Rect r, double radius, Color c) { return roundRect(r, radius, c, c); }
    Shape& ellipse(Rect r, Color top, Color bottom);
    Shape& ellipse(Rect r, Color c) { return ellipse(r, c, c); }
    Shape& line(Point a, Point b, double width, Color c);
    void clear() { parts_.clear(); }

protected:
    bool hitsSelf(Point p) const override;
    Rect selfBounds() const override;
    void drawSelf(Renderer& r, const Transform& t, double opacity) const override;
    // Stage::dirty() compares picture hashes, so a change that drawSelf would show has to change
    // this one too.
    void hashSelf(PictureHash& h) const override;
    unsigned selfWeight() const override;

private:
    struct Part {
        std::vector<Point> points;
        Color top, bottom;
    };
    std::vector<Part> parts_;
};

std::vector<Point> roundRectPoints(Rect r, double radius);

}  // namespace stage
