/*
 * Splits a polygon into triangles given as indices into its points. The signed area gives the
 * winding, and every later corner test is multiplied by that sign so both windings share one path.
 * Convex outlines become a fan at once; others lose one ear at a time until three corners are left
 * or no ear is found.
 */
#include "app/Polygon.h"

#include <cmath>

namespace app {

namespace {

double cross(stage::Point o, stage::Point a, stage::Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is outside when it lies left of one edge and right of another; a point on an edge
// counts as inside.
bool inTriangle(stage::Point p, stage::Point a, stage::Point b, stage::Point c) {
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

// Flat corners give 0 and pass.
bool convex(const std::vector<stage::Point>& pts, double sign) {
    size_t n = pts.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(pts[i], pts[(i + 1) % n], pts[(i + 2) % n]) * sign < 0) return false;
    return true;
}

}  // namespace

std::vector<int> triangulate(const std::vector<stage::Point>& pts) {
    std::vector<int> out;
    int n = static_cast<int>(pts.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const stage::Point& a = pts[static_cast<size_t>(i)];
        const stage::Point& b = pts[static_cast<size_t>((i + 1) % n)];
        area += a.x * b.y - b.x * a.y;
    }
    double sign = area < 0 ? -1 : 1;
    if (convex(pts, sign)) {
        // Five points give (0,1,2), (0,2,3) and (0,3,4).
        for (int i = 1; i + 1 < n; ++i) out.insert(out.end(), {0, i, i + 1});
        return out;
    }
    // Ear clipping.
    std::vector<int> left;
    // Holds the original indices of the corners not yet clipped, so the output still refers to
    // pts.
    for (int i = 0; i < n; ++i) left.push_back(i);
    auto at = [&](int k) { return pts[static_cast<size_t>(left[static_cast<size_t>(k)])]; };
    while (left.size() > 3) {
        int m = static_cast<int>(left.size());
        bool clipped = false;
        for (int k = 0; k < m; ++k) {
            int kp = (k + m - 1) % m, kn = (k + 1) % m;
            stage::Point a = at(kp), b = at(k), c = at(kn);
            if (cross(a, b, c) * sign <= 0) continue;  // reflex or flat corner
            bool empty = true;
            for (int q = 0; q < m && empty; ++q) {
                if (q == kp || q == k || q == kn) continue;
                stage::Point p = at(q);
                // Another point at the same place as a corner must not block the ear.
                if ((p.x == a.x && p.y == a.y) || (p.x == b.x && p.y == b.y) || (p.x == c.x && p.y == c.y))
                    continue;
                if (inTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {left[static_cast<size_t>(kp)], left[static_cast<size_t>(k)],
                                   left[static_cast<size_t>(kn)]});
            left.erase(left.begin() + k);
            clipped = true;
            break;
        }
        // Without this exit a pass that finds no ear would repeat forever.
        if (!clipped) break;
    }
    // Covers the last triangle, or whatever remains after the early exit, so n points give n - 2
    // triangles either way.
    for (size_t i = 1; i + 1 < left.size(); ++i) out.insert(out.end(), {left[0], left[i], left[i + 1]});
    return out;
}

}  // namespace app
