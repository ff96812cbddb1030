/*
 * Turns script lines into SDL mouse events or running time, then runs the game loop so that a line
 * has taken effect before the next is read. Stage points are converted to window coordinates and
 * GameLoop::handle converts them back, so a script meets the same press, fling and tap code as a
 * mouse. An empty string means success at each level, and the first line to give a reason ends the
 * script.
 */
#include "app/AppScript.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "game/GameClip.h"
#include "game/TapPoint.h"
#include "text/Excerpt.h"
#include "text/LineReader.h"
#include "text/Numbers.h"
#include "text/ScriptLimits.h"

namespace app {

namespace {

constexpr double kPatienceMs = 3000;

bool coordinate(const std::string& s, double& v) {
    return text::parseNumber(s, -text::kMaxScriptCoordinate, text::kMaxScriptCoordinate, v);
}

}  // namespace

// Only queues the event: the game reacts once loop_.run polls it.
void AppScript::push(Uint32 type, stage::Point p) {
    stage::Point w = loop_.toWindow(p);
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = loop_.windowId();
        // Without the held button here, GameLoop::handle would take the move for a lost release
        // and end the gesture.
        e.motion.state = SDL_BUTTON_LMASK;
        e.motion.x = static_cast<Sint32>(std::lround(w.x));
        e.motion.y = static_cast<Sint32>(std::lround(w.y));
    } else {
        e.button.windowID = loop_.windowId();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(std::lround(w.x));
        e.button.y = static_cast<Sint32>(std::lround(w.y));
    }
    SDL_PushEvent(&e);
}


std::string AppScript::tapNamed(const std::string& name) {
    game::TapPoint p = game::tapPointOf(launch_.game(), name, loop_.visibleStage());
    if (!p.why.empty()) return p.why;
    // Both events share one point, so the fling detector sees no travel and the release counts as
    // a tap.
    push(SDL_MOUSEBUTTONDOWN, p.at);
    push(SDL_MOUSEBUTTONUP, p.at);
    return {};
}

std::string AppScript::runLine(const std::string& raw) {
    std::istringstream in(raw);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    if (w.empty() || w[0][0] == '#') return {};
    const std::string& cmd = w[0];
    double x = 0, y = 0;
    std::string error;
    if (cmd == "tap" && w.size() == 2) {
        // In real time the screen may still be on its way: give it a moment to show the control.
        double giveUp = launch_.stage().now() + kPatienceMs;
        // Tries at least once, then again after each 20 ms slice of the loop; the last reason
        // stays in `error` for the return below.
        while (!(error = tapNamed(w[1])).empty() && launch_.stage().now() < giveUp)
            if (!loop_.run(launch_.stage().now() + 20)) return "the window was closed";
    } else if ((cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") && w.size() == 3 &&
               coordinate(w[1], x) && coordinate(w[2], y)) {
        if (cmd == "tap" || cmd == "press") push(SDL_MOUSEBUTTONDOWN, {x, y});
        if (cmd == "move") push(SDL_MOUSEMOTION, {x, y});
        if (cmd == "tap" || cmd == "release") push(SDL_MOUSEBUTTONUP, {x, y});
    } else if (cmd == "swipe" && w.size() == 2 && text::parseNumber(w[1], -1, 1, x) && (x == 1 || x == -1)) {
        stage::DisplayObject* area = launch_.stage().firstListening(stage::PointerAction::Swipe);
        if (!area) return "no swipe area on this screen";
        stage::Rect b = area->stageBounds();
        stage::Point c{b.x + b.w / 2, b.y + b.h / 2};
        // For x = 1 the press is 150 units left of the centre and the release 150 right: 300 in
        // all, past kMinDistance, and queued together to keep the time short.
        push(SDL_MOUSEBUTTONDOWN, {c.x - x * 150, c.y});
        push(SDL_MOUSEMOTION, c);
        push(SDL_MOUSEBUTTONUP, {c.x + x * 150, c.y});
    } else if (cmd == "wait" && w.size() == 2 && text::parseNumber(w[1], 0, text::kMaxScriptWaitMs, x)) {
        if (!loop_.run(launch_.stage().now() + x)) return "the window was closed";
        return {};
    } else {
        return "cannot read: " + text::excerpt(raw);
    }
    // The target is the present time, so this handles the queued events and steps the stage
    // without waiting further.
    if (error.empty() && !loop_.run(launch_.stage().now())) return "the window was closed";
    return error;
}

bool AppScript::run(std::istream& in, std::ostream& err, const std::string& name) {
    text::LineReader lines(in);
    for (std::string line; lines.next(line);) {
        std::string e = runLine(line);
        if (!e.empty()) {
            err << "script line " << lines.lineNumber() << ": " << e << "\n";
            return false;
        }
    }
    // A failed read ends the loop above just as the end of the script does; only failure() tells
    // them apart.
    if (lines.failure().empty()) return true;
    err << "blurt: cannot read the script \"" << text::excerpt(name) << "\": " << lines.failure() << "\n";
    return false;
}

}  // namespace app
