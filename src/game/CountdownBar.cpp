#include "game/CountdownBar.h"

#include <algorithm>

#include "assets/Art.h"
#include "stage/Stage.h"

namespace game {

CountdownBar::CountdownBar(std::string name, double width, double height)
    : stage::Clip(std::move(name), kRefillLast), width_(width), height_(height) {
    auto& track = add<stage::Shape>("track");
    track.roundRect({-6, -6, width_ + 12, height_ + 12}, (height_ + 12) / 2, stage::rgb(0x1b0b3a, 150));
    track.roundRect({0, 0, width_, height_}, height_ / 2, stage::rgb(0xffffff, 70));
    track.mouseEnabled = false;
    fill_ = &add<stage::Shape>("fill");
    fill_->mouseEnabled = false;
    redraw();
}

// Frame 2 gives 298/298 = 1, frame 151 gives 149/298 = 0.5 and frame 300 gives 0; the refill
// climbs from 1/30 on frame 301 to 1 on frame 330.
double CountdownBar::fullness(int frame) {
    if (frame >= kRefillFirst) return std::min(1.0, (frame - kCountdownLast) / double(kRefillLast - kCountdownLast));
    if (frame >= kCountdownFirst)
        return std::max(0.0, (kCountdownLast - frame) / double(kCountdownLast - kCountdownFirst));
    return 1.0;
}

void CountdownBar::advance() {
    if (!isPlaying()) return;
    stage::Stage* s = stage();
    if (!s || currentFrame() < kCountdownFirst || currentFrame() >= kCountdownLast) return stage::Clip::advance();
    // 298 steps at 60 a second would end the countdown 33 ms before the gong: the countdown's
    // frames are paced by its own clock instead, so frame 300 comes with the gong.
    double step = kCountdownMs / (kCountdownLast - kCountdownFirst);
    int due = kCountdownFirst + static_cast<int>((s->now() - countdownStart_) / step + 1e-6);
    if (due > currentFrame()) gotoAndPlay(std::min(due, kCountdownLast));
}

void CountdownBar::frameChanged() {
    if (currentFrame() == kCountdownFirst)
        if (stage::Stage* s = stage()) countdownStart_ = s->now();
    redraw();
    if (currentFrame() == kCountdownLast || currentFrame() == kRefillLast) stop();
}

void CountdownBar::redraw() {
    fill_->clear();
    double f = fullness(currentFrame());
    double w = width_ * f;
    // Under one unit nothing is drawn; without this exit the minimum width below would leave a
    // stub on an empty bar.
    if (w < 1) return;
    // Plenty of time is green, the last stretch turns gold and then red.
    stage::Color top = f > 0.5 ? assets::palette::kGreen : f > 0.2 ? assets::palette::kGold : assets::palette::kRed;
    stage::Color bottom = f > 0.5 ? assets::palette::kGreenDark
                          : f > 0.2 ? assets::palette::kAccent
                                    : assets::palette::kRedDark;
    // The fill is never narrower than it is high, which leaves room for its round ends.
    fill_->roundRect({0, 0, std::max(w, height_), height_}, height_ / 2, top, bottom);
    // A light stripe along the top gives the bar its shine.
    if (w > height_) fill_->roundRect({height_ / 3, height_ * 0.15, w - height_ * 2 / 3, height_ * 0.22},
                                      height_ * 0.11, stage::rgb(0xffffff, 90));
}

}  // namespace game
