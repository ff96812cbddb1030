#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/DisplayObject.h"

namespace game {

class GameClip;

// The one press / follow / release mechanism of the three dragged lists: the category menu,
// the players list and the score list. While dragging, on every frame tick the content is put
// where it was at the press plus the pointer's travel since, held between two limits.
class DraggedList {
public:
    struct Config {
        std::string press, follower, release, move;  // handler names, e.g. "downMouse"
        bool followFromPress = true;      // false: the first move event attaches the follower
        std::function<bool()> moving;     // the list's moving condition, read at every tick
        std::function<double()> smallestY;
        double largestY = 322;
        std::function<void()> onTick;     // extra work at every tick (a log line)
        // Category menu only: the tap flag, and what a tap on a named object does.
        int32_t* tapFlag = nullptr;
        std::function<void(const std::string& targetName)> onTap;
        // Where the pointer's and the content's y at the press are kept (fields of the screen);
        // the list keeps its own when none are given.
        double* pointerY = nullptr;
        double* contentY = nullptr;
    };

    DraggedList(GameClip& game, stage::DisplayObject& pressTarget, stage::DisplayObject& content, Config config);
    DraggedList(const DraggedList&) = delete;
    DraggedList& operator=(const DraggedList&) = delete;
    // Attaches the press handler (again, on every entry of the screen: attaching twice changes nothing).
    void attachPress();
    bool dragging() const { return dragging_; }
    stage::DisplayObject& content() { return content_; }

private:
    void press(const stage::PointerEvent& e);
    void moveEvent(const stage::PointerEvent& e);
    void attachFollower();
    void tick();
    void release(const stage::PointerEvent& e);
    double pointerY() const;  // in the game clip's coordinates
    double panelScale() const;  // one unit of the content's panel in the game clip's units
    GameClip& g_;
    stage::DisplayObject& pressTarget_;
    stage::DisplayObject& content_;
    Config c_;
    double ownPointerY_;
    double ownContentY_;
    bool dragging_ = false;
};

}  // namespace game
