#include "game/DraggedList.h"

#include <cmath>

#include "game/GameClip.h"
#include "stage/Stage.h"

namespace game {

using stage::PointerAction;
using stage::PointerEvent;

DraggedList::DraggedList(GameClip& game, stage::DisplayObject& pressTarget, stage::DisplayObject& content,
                         Config config)
    : g_(game),
      pressTarget_(pressTarget),
      content_(content),
      c_(std::move(config)),
      ownPointerY_(std::nan("")),
      ownContentY_(std::nan("")) {
    // After this both pointers are set, so press and tick use them without checking.
    if (!c_.pointerY) c_.pointerY = &ownPointerY_;
    if (!c_.contentY) c_.contentY = &ownContentY_;
}

void DraggedList::attachPress() {
    pressTarget_.on(PointerAction::Press, c_.press, [this](const PointerEvent& e) { press(e); });
}

double DraggedList::panelScale() const {
    double game = g_.globalTransform().sy;
    double panel = content_.parent() ? content_.parent()->globalTransform().sy : game;
    return game != 0 && panel != 0 ? panel / game : 1.0;
}

double DraggedList::pointerY() const {
    stage::Stage* s = g_.stage();
    return g_.globalToLocal(s ? s->mouse() : stage::Point{}).y;
}

void DraggedList::press(const PointerEvent&) {
    if (c_.tapFlag) *c_.tapFlag = 1;
    // While the drag runs, a press on the list starts nothing.
    pressTarget_.off(PointerAction::Press, c_.press);
    *c_.pointerY = pointerY();
    *c_.contentY = content_.y;
    dragging_ = true;
    if (c_.followFromPress) attachFollower();
    else g_.on(PointerAction::Move, c_.move, [this](const PointerEvent& e) { moveEvent(e); });
    // The whole game hears the release, so letting go anywhere ends the drag.
    g_.on(PointerAction::Release, c_.release, [this](const PointerEvent& e) { release(e); });
}

void DraggedList::moveEvent(const PointerEvent&) {
    g_.device.log("MOUSE_MOVE");
    // Any move at all makes the gesture a drag.
    if (c_.tapFlag) *c_.tapFlag = 0;
    attachFollower();
}

void DraggedList::attachFollower() {
    if (stage::Stage* s = g_.stage()) s->onFrame(c_.follower, [this] { tick(); });
}

void DraggedList::tick() {
    if (c_.onTick) c_.onTick();
    if (c_.moving && !c_.moving()) return;
    // The pointer is measured in the game's units and the content placed in its panel's, which
    // may be drawn larger: the pointer's travel is converted, so the rows move with the finger.
    double y = *c_.contentY + (pointerY() - *c_.pointerY) / panelScale();
    if (y > c_.largestY) y = c_.largestY;
    double smallest = c_.smallestY ? c_.smallestY() : c_.largestY;
    if (y < smallest) y = smallest;
    content_.y = y;
}

void DraggedList::release(const PointerEvent& e) {
    g_.off(PointerAction::Release, c_.release);
    if (stage::Stage* s = g_.stage()) s->offFrame(c_.follower);
    if (!c_.followFromPress) g_.off(PointerAction::Move, c_.move);
    // The press handler is back before onTap runs, so the list is ready again whatever the tap
    // does.
    attachPress();
    dragging_ = false;
    if (c_.tapFlag && *c_.tapFlag == 1) {
        std::string name = e.target ? e.target->name() : std::string();
        g_.device.log("CLICK" + name);
        if (c_.onTap) c_.onTap(name);
    }
}

}  // namespace game
