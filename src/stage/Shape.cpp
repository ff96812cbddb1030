/*
 * Builds a picture out of filled polygons and answers hit tests, bounds, hashing and drawing from
 * that one list of parts. The rectangle, rounded rectangle, ellipse and line builders each work
 * out corner points and hand them to `polygon`, which appends to `parts_`. Points stay in the
 * shape's own coordinates; `drawSelf` applies the transform and opacity to copies, so the stored
 * parts survive each drawing unchanged. Parts are drawn in the order they were added.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

Color withAlpha(Color c, double opacity) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot wrap: alpha 200 at
    // opacity 0.5 gives 100, at 1.7 still 200.
    c.a = static_cast<unsigned char>(std::lround(c.a * std::clamp(opacity, 0.0, 1.0)));
    return c;
}

bool inside(const std::vector<Point>& poly, Point p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point& a = poly[i];
        const Point& b = poly[j];
        // Even-odd rule: each edge crossed to the right of `p` flips the answer. A horizontal edge
        // fails the first test, so the division never sees equal y values.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

Rect boundsOf(const std::vector<Point>& pts) {
    if (pts.empty()) return {};
    double x0 = pts[0].x, y0 = pts[0].y, x1 = x0, y1 = y0;
    for (const Point& p : pts) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::vector<Point> roundRectPoints(Rect r, double radius) {
    // Limited to half the shorter side so that arcs cannot overlap: a 100 by 40 box with radius 30
    // gets 20.
    radius = std::min({radius, r.w / 2, r.h / 2});
    std::vector<Point> pts;
    if (radius <= 0) return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const int steps = 8;
    const Point centres[4] = {{r.x + r.w - radius, r.y + radius},
                              {r.x + r.w - radius, r.y + r.h - radius},
                              {r.x + radius, r.y + r.h - radius},
                              {r.x + radius, r.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at -90 degrees, the top of the top right arc, and each next corner a
        // quarter turn on; `centres` must keep this clockwise order or the outline crosses itself.
        double start = -M_PI / 2 + corner * M_PI / 2;
        for (int i = 0; i <= steps; ++i) {
            double a = start + (M_PI / 2) * i / steps;
            pts.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
    return pts;
}

Shape& Shape::polygon(std::vector<Point> points, Color top, Color bottom) {
    // Fewer than three points enclose no area, so they add no part.
    if (points.size() >= 3) parts_.push_back({std::move(points), top, bottom});
    return *this;
}

Shape& Shape::rect(Rect r, Color top, Color bottom) {
    return polygon({{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}, top, bottom);
}

Shape& Shape::roundRect(Rect r, double radius, Color top, Color bottom) {
    return polygon(roundRectPoints(r, radius), top, bottom);
}

Shape& Shape::ellipse(Rect r, Color top, Color bottom) {
    std::vector<Point> pts;
    const int steps = 48;
    for (int i = 0; i < steps; ++i) {
        double a = 2 * M_PI * i / steps;
        pts.push_back({r.x + r.w / 2 + r.w / 2 * std::cos(a), r.y + r.h / 2 + r.h / 2 * std::sin(a)});
    }
    return polygon(std::move(pts), top, bottom);
}

Shape& Shape::line(Point a, Point b, double width, Color c) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    if (len <= 0) return *this;
    // Half the width, at right angles to the line: from (0,0) to (10,0) with width 4 the offset is
    // (0,2), giving corners at y 2 and -2.
    double nx = -dy / len * width / 2, ny = dx / len * width / 2;
    return polygon({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}}, c);
}

// Colours are not consulted, so a fully clear part still takes the pointer.
bool Shape::hitsSelf(Point p) const {
    for (const Part& part : parts_)
        if (inside(part.points, p)) return true;
    return false;
}

Rect Shape::selfBounds() const {
    Rect r;
    for (const Part& part : parts_) r = unite(r, boundsOf(part.points));
    return r;
}

// Must cover whatever `drawSelf` reads from a part, or LayerPlanner would go on showing an
// outdated layer.
void Shape::hashSelf(PictureHash& h) const {
    h.add(static_cast<uint64_t>(parts_.size()));
    for (const Part& part : parts_) {
        h.add(part.top);
        h.add(part.bottom);
        h.add(static_cast<uint64_t>(part.points.size()));
        for (const Point& p : part.points) h.add(p);
    }
}

unsigned Shape::selfWeight() const {
    // A shaded fill costs more than copying its pixels; a clear one (a hit area) costs nothing.
    unsigned w = 0;
    for (const Part& part : parts_) w += part.top.a > 0 || part.bottom.a > 0 ? 2 : 0;
    return w;
}

void Shape::drawSelf(Renderer& r, const Transform& t, double opacity) const {
    for (const Part& part : parts_) {
        std::vector<Point> pts;
        pts.reserve(part.points.size());
        for (const Point& p : part.points) pts.push_back(t.apply(p));
        if (part.top.r == part.bottom.r && part.top.g == part.bottom.g && part.top.b == part.bottom.b &&
            part.top.a == part.bottom.a) {
            r.fillPolygon(pts, withAlpha(part.top, opacity), withAlpha(part.top, opacity));
        } else {
            // The renderer shades between the polygon's own top and bottom in window space;
            // keep that mapping when the shape is flipped upside down.
            bool flipped = t.sy < 0;
            Color top = withAlpha(flipped ? part.bottom : part.top, opacity);
            Color bottom = withAlpha(flipped ? part.top : part.bottom, opacity);
            r.fillPolygon(pts, top, bottom);
        }
    }
}

}  // namespace stage
