/*
 * Judges a release against the stored press by time, distance and slope: dx 150 with dy 80 gives
 * 0, as 150 < 160.
 */
#include "app/Fling.h"

#include <cmath>

namespace app {

int FlingDetector::release(stage::Point p, double timeMs) {
    if (!pressed_) return 0;
    pressed_ = false;
    double dx = p.x - start_.x, dy = p.y - start_.y;
    if (timeMs - startTime_ >= kMaxDuration) return 0;
    if (std::fabs(dx) <= kMinDistance || std::fabs(dx) < 2 * std::fabs(dy)) return 0;
    return dx < 0 ? -1 : 1;
}

}  // namespace app
