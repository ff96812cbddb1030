#pragma once

#include <functional>
#include <string>

namespace stage {

class DisplayObject;

enum class PointerAction { Press, Release, Move, Tap, Swipe };

struct PointerEvent {
    PointerAction action = PointerAction::Tap;
    double stageX = 0;
    double stageY = 0;
    DisplayObject* target = nullptr;  // the deepest object under the pointer
    int direction = 0;                // swipes only: -1 toward the left, +1 toward the right
};

using PointerHandler = std::function<void(const PointerEvent&)>;
using Callback = std::function<void()>;

}  // namespace stage
