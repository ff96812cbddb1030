#pragma once

#include "stage/Clip.h"
#include "stage/Shape.h"

namespace game {

// The countdown bar of the round screen: a clip of 330 frames drawn from its current frame.
// Frame 1 is the bar at rest (full); frames 2 to 300 empty it over the five seconds of the
// countdown; frames 301 to 330 fill it again after a verdict, one a frame tick. It stops by
// itself at the end of either run, so it asks for no frame ticks while it rests.
class CountdownBar : public stage::Clip {
public:
    static constexpr int kCountdownFirst = 2;
    static constexpr int kCountdownLast = 300;
    static constexpr int kRefillFirst = 301;
    static constexpr int kRefillLast = 330;
    // The countdown's length: the bar is empty when the gong sounds.
    static constexpr double kCountdownMs = 5000;

    CountdownBar(std::string name, double width, double height);

    // How full the bar is on a frame, from 0 (empty) to 1 (full).
    static double fullness(int frame);

    void advance() override;

protected:
    void frameChanged() override;

private:
    void redraw();
    double countdownStart_ = 0;
    double width_, height_;
    stage::Shape* fill_ = nullptr;
};

}  // namespace game
