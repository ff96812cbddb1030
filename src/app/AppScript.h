#pragma once

#include <iosfwd>
#include <string>

#include "app/GameLoop.h"
#include "shell/Launch.h"

namespace app {

// Drives the real window from a script, one command a line, in real time:
//   tap NAME | tap X Y | press X Y | move X Y | release X Y   (stage units; NAME on the current screen,
//                                                   waited for up to 3 s while it is not there yet)
//   swipe -1|1    a quick fling across the screen's swipe area
//   wait MS       runs the loop for MS milliseconds
//   # comment
// Pointer commands go through SDL's event queue as mouse events, like a real hand.
class AppScript {
public:
    AppScript(GameLoop& loop, shell::Launch& launch) : loop_(loop), launch_(launch) {}
    // Runs every line; returns false (after telling `err` why) at the first line that fails
    // and when `in`, the script called `name`, cannot be read to its end.
    bool run(std::istream& in, std::ostream& err, const std::string& name);
    // Empty when the line ran, else what went wrong.
    std::string runLine(const std::string& line);

private:
    void push(Uint32 type, stage::Point p);
    std::string tapNamed(const std::string& name);
    GameLoop& loop_;
    shell::Launch& launch_;
};

}  // namespace app
