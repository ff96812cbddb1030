#pragma once

#include <vector>

#include "stage/Geometry.h"

namespace app {

// Triangles (index triples) that cover a simple polygon, convex or not, in either winding.
// Degenerate input gives what it can (a fan over the rest when no ear is found).
std::vector<int> triangulate(const std::vector<stage::Point>& pts);

}  // namespace app
