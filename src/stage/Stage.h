#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Clip.h"
#include "DisplayObject.h"
#include "LayerPlanner.h"

namespace stage {

class Timer;

// The show-all mapping: the whole stage visible, one scale for both axes, centred.
Transform showAll(double windowW, double windowH, double stageW, double stageH);

// The root of the display tree and the one clock-driven scheduler of the game: pointer input,
// frame ticks (only while something needs them), one-shot delays, repeating timers and tweens.
// Everything runs on the caller's thread; nothing here blocks.
class Stage : public DisplayObject {
public:
    static constexpr double kFrameMs = 1000.0 / 60.0;
    // How long a control that a tap brought on screen ignores the pointer.
    static constexpr double kFreshControlMs = 300;

    Stage(double width, double height, std::function<double()> clock);
    ~Stage() override;

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    double now() const { return clock_(); }

    // Pointer input in stage coordinates.
    void pointerDown(Point p);
    void pointerMove(Point p);
    // `tap`: false when the gesture was a fling, which turns a page instead of pressing a button.
    void pointerUp(Point p, bool tap = true);
    void swipe(Point p, int direction);
    Point mouse() const { return mouse_; }
    // The touch input's switch to gesture recognition; swipes are reported only after it.
    void enableGestures() { gestures_ = true; }
    bool gesturesEnabled() const { return gestures_; }

    // Frame ticks.
    void onFrame(const std::string& key, Callback fn);
    void offFrame(const std::string& key);
    bool hasFrameListener(const std::string& key) const;
    bool needsFrames() const;
    void frameTick();

    // Time.
    uint64_t delay(double ms, Callback fn);
    uint64_t at(double time, Callback fn);
    void cancel(uint64_t id);
    // Runs every scheduled call due at or before `t`, in time order.
    void runDue(double t);
    // The time of the next scheduled call, or a negative value when none is scheduled.
    double nextDeadline() const;

    void tweenRotationY(DisplayObject& obj, double target, double ms);
    bool tweening() const { return !tweens_.empty(); }

    void clipPlaying(Clip& c) { playing_.insert(&c); }
    void clipStopped(Clip& c) { playing_.erase(&c); }
    void retire(std::unique_ptr<DisplayObject> obj) { retired_.push_back(std::move(obj)); }
    void forget(Timer& t) { timers_.erase(&t); }
    size_t runningTimers() const;
    void remember(Timer& t) { timers_.insert(&t); }

    // Show-all scaling of the stage to the window (asked for by the root at launch).
    void setShowAll(bool on) { showAll_ = on; }
    bool showAll() const { return showAll_; }
    // The part of the stage's plane that the game lays out, in stage units: the stage itself,
    // or more where a layout puts controls beyond it (tall screens). Nothing is drawn outside.
    Rect area() const { return area_; }
    void setArea(Rect a) { area_ = a; }

    // Draws the picture with `stageToWindow`, within the area; subtrees that did not change are
    // kept by the renderer as layers (when it keeps any) and composited.
    void drawPicture(Renderer& r, const Transform& stageToWindow);
    const LayerPlanner& layers() const { return layers_; }

    // Whether the picture differs from the one last drawn: a handler or frame tick that moves
    // nothing leaves nothing to draw. markDirty asks for a new picture regardless (the window
    // was uncovered or resized).
    bool dirty() const { return forced_ || pictureHash() != drawnHash_; }
    void markDirty() { forced_ = true; }
    void markDrawn() {
        forced_ = false;
        drawnHash_ = pictureHash();
    }
    uint64_t pictureHash() const;

private:
    struct Scheduled {
        double at;
        uint64_t seq;
        Callback fn;
    };
    struct Tween {
        DisplayObject* obj;
        double from, to, start, duration;
    };
    void bubble(DisplayObject* target, const PointerEvent& e);
    // Quick double taps: a control that was not on screen when a tap began and that the tap
    // brought there takes no press for a moment, so the second tap of a double tap does not run
    // on into the screen that the first one opened.
    std::vector<const DisplayObject*> shownControls() const;
    void noteAppeared(const std::vector<const DisplayObject*>& shownBefore);
    bool justAppeared(const DisplayObject* target) const;
    bool holds(const DisplayObject* o) const;
    void endEvent();
    double width_, height_;
    std::function<double()> clock_;
    Point mouse_{};
    bool gestures_ = false;
    DisplayObject* pressTarget_ = nullptr;
    // Controls that appeared through a release, with the time; compared, never followed.
    std::vector<std::pair<const DisplayObject*, double>> appeared_;
    std::vector<const DisplayObject*> shownAtPress_;
    bool pressed_ = false;
    std::vector<std::pair<std::string, Callback>> frameListeners_;
    std::map<uint64_t, Scheduled> scheduled_;
    uint64_t nextSeq_ = 1;
    std::vector<Tween> tweens_;
    std::set<Clip*> playing_;
    std::set<Timer*> timers_;
    std::vector<std::unique_ptr<DisplayObject>> retired_;
    bool forced_ = true;
    uint64_t drawnHash_ = 0;
    bool showAll_ = false;
    Rect area_;
    LayerPlanner layers_;
};

}  // namespace stage
