#pragma once

#include "stage/Geometry.h"

namespace app {

// Tells a horizontal swipe from a press and its release, in stage units and milliseconds: a quick
// fling, or a deliberate drag across a third of the stage at any speed.
class FlingDetector {
public:
    static constexpr double kMinDistance = 120;
    static constexpr double kMaxDuration = 400;

    explicit FlingDetector(double stageWidth) : slowDistance_(stageWidth / 3) {}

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
    double slowDistance_;
};

}  // namespace app
