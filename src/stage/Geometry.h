#pragma once

namespace stage {

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool contains(Point p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
};

// Objects are only ever moved and scaled (the card flip scales x by the cosine of the turn),
// so a transform is a scale per axis plus an offset; sx may be negative (a mirrored face).
struct Transform {
    double sx = 1;
    double sy = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {tx + sx * p.x, ty + sy * p.y}; }
    Point invert(Point p) const {
        return {sx != 0 ? (p.x - tx) / sx : 0, sy != 0 ? (p.y - ty) / sy : 0};
    }
    Rect apply(Rect r) const {
        Point a = apply(Point{r.x, r.y});
        Point b = apply(Point{r.x + r.w, r.y + r.h});
        double x0 = a.x < b.x ? a.x : b.x;
        double y0 = a.y < b.y ? a.y : b.y;
        double w = a.x < b.x ? b.x - a.x : a.x - b.x;
        double h = a.y < b.y ? b.y - a.y : a.y - b.y;
        return {x0, y0, w, h};
    }
    Transform then(const Transform& child) const {
        return {sx * child.sx, sy * child.sy, tx + sx * child.tx, ty + sy * child.ty};
    }
};

struct Color {
    unsigned char r = 0, g = 0, b = 0, a = 255;
};

inline Color rgb(unsigned hex, unsigned char alpha = 255) {
    return {static_cast<unsigned char>((hex >> 16) & 0xff), static_cast<unsigned char>((hex >> 8) & 0xff),
            static_cast<unsigned char>(hex & 0xff), alpha};
}

Rect intersect(Rect a, Rect b);
Rect unite(Rect a, Rect b);

}  // namespace stage
