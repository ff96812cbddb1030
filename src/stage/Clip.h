#pragma once

#include <functional>
#include <map>
#include <vector>

#include "DisplayObject.h"

namespace stage {

// An animated clip with numbered frames (1-based). A frame may own children that are shown
// only while it is the current frame, and a set-up that runs every time the frame is entered.
// A playing clip moves on one frame per frame tick and loops after the last one.
class Clip : public DisplayObject {
public:
    Clip(std::string name, int totalFrames);

    int currentFrame() const { return current_; }
    int totalFrames() const { return total_; }
    bool isPlaying() const { return playing_; }

    void setFrameScript(int frame, std::function<void()> setup);
    // Children shown only on `frame`; the clip keeps ownership like any other child.
    template <class T, class... Args>
    T& addOnFrame(int frame, Args&&... args) {
        T& c = add<T>(std::forward<Args>(args)...);
        frameOwned_[&c] = frame;
        c.visible = (frame == current_);
        return c;
    }
    DisplayObject& frameLayer(int frame);  // an empty child shown only on `frame`, made on first use

    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void play();
    void stop();
    // Called by the stage on every frame tick while the clip plays.
    virtual void advance();

protected:
    virtual void frameChanged() {}

private:
    void enter(int frame);
    int total_;
    int current_ = 1;
    bool playing_ = false;
    std::map<int, std::function<void()>> scripts_;
    std::map<DisplayObject*, int> frameOwned_;
    std::map<int, DisplayObject*> layers_;
};

}  // namespace stage
