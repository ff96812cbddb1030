/*
 * Judges a release against the stored press by direction first, then by speed or length.
 */
#include "app/Fling.h"

#include <cmath>

namespace app {

int FlingDetector::release(stage::Point p, double timeMs) {
    if (!pressed_) return 0;
    // Each press is judged once, whatever the result.
    pressed_ = false;
    double dx = p.x - start_.x, dy = p.y - start_.y;
    if (std::fabs(dx) < 2 * std::fabs(dy)) return 0;  // mostly up or down
    bool fling = timeMs - startTime_ < kMaxDuration && std::fabs(dx) > kMinDistance;
    if (!fling && std::fabs(dx) < slowDistance_) return 0;
    return dx < 0 ? -1 : 1;
}

}  // namespace app
