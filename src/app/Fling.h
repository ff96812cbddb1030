#pragma once

#include "stage/Geometry.h"

namespace app {

// Tells a quick horizontal fling from a press and its release, in stage units and milliseconds.
class FlingDetector {
public:
    static constexpr double kMinDistance = 120;
    static constexpr double kMaxDuration = 400;

    void press(stage::Point p, double timeMs) {
        start_ = p;
        startTime_ = timeMs;
        pressed_ = true;
    }
    // -1 for a fling toward the left, +1 toward the right, 0 for none.
    int release(stage::Point p, double timeMs);
    stage::Point pressPoint() const { return start_; }

private:
    stage::Point start_{};
    double startTime_ = 0;
    bool pressed_ = false;
};

}  // namespace app
