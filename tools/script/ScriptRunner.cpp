/*
 * Turns script lines into calls on the fake device and the launched game, and turns the game's
 * state back into one line of JSON. A line goes through runLine, which picks a branch by its first
 * word; a bad line prints an error object and the script goes on with the next. The game exists
 * only after "start", so commands that touch it are refused before then, while "device", "random",
 * "wait" and "dump" work earlier too. The virtual clock moves in wait, which runs timers and
 * frames on the way. Each dump of a running game also moves the marks that the next one starts
 * from.
 */
#include "script/ScriptRunner.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

#include "game/CategoryScreen.h"
#include "game/TapPoint.h"
#include "game/LanguageScreen.h"
#include "game/PlayersScreen.h"
#include "game/ResultsScreen.h"
#include "game/RoundScreen.h"
#include "game/RulesScreen.h"
#include "stage/TextField.h"
#include "text/Excerpt.h"
#include "text/LineReader.h"
#include "text/Numbers.h"
#include "text/ScriptLimits.h"

namespace script {

std::string jsonString(const std::string& s) {
    std::string o = "\"";
    for (unsigned char c : s) {
        switch (c) {
            case '"': o += "\\\""; break;
            case '\\': o += "\\\\"; break;
            case '\n': o += "\\n"; break;
            case '\r': o += "\\r"; break;
            case '\t': o += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    o += buf;
                } else {
                    o += static_cast<char>(c);
                }
        }
    }
    return o + "\"";
}

namespace {

constexpr int kMaxScreenSide = 8192;

std::string num(double v) {
    if (std::isnan(v)) return "null";
    // Whole numbers take the integer path because the stream below keeps six significant digits
    // and would print 1234567 as 1.23457e+06. The 1e15 bound keeps the cast within long long, and
    // a negative zero left by rounding comes out as plain 0.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    std::ostringstream s;
    s << v;
    return s.str();
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// The rest of the line after the first `n` words.
std::string restAfter(const std::string& line, int n) {
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        while (i < line.size() && line[i] == ' ') ++i;
        while (i < line.size() && line[i] != ' ') ++i;
    }
    // Only one blank is dropped, so any further ones belong to the result: after three words, a
    // body set off by two blanks keeps the second.
    if (i < line.size() && line[i] == ' ') ++i;
    std::string r = line.substr(i);
    std::string out;
    for (size_t k = 0; k < r.size(); ++k) {
        // A backslash followed by n becomes a line break, which lets a one-line command carry a
        // body of several lines. A backslash before anything else stays as written, and there is
        // no way to write a literal backslash followed by n.
        if (r[k] == '\\' && k + 1 < r.size() && r[k + 1] == 'n') {
            out += '\n';
            ++k;
        } else {
            out += r[k];
        }
    }
    return out;
}

bool coordinate(const std::string& s, double& v) {
    return text::parseNumber(s, -text::kMaxScriptCoordinate, text::kMaxScriptCoordinate, v);
}

void collectControls(const stage::DisplayObject& o, std::ostringstream& s, bool& first) {
    for (auto& c : o.children()) {
        // Skipping here also skips the children, so nothing inside a hidden control or a mask is
        // listed.
        if (!c->visible || c->isMask()) continue;
        // Unnamed objects and those whose name begins with "frame" get no entry, but the walk
        // still goes into them. The result is one flat object whatever the nesting, so two
        // controls with the same name give the same key twice.
        if (!c->name().empty() && c->name().rfind("frame", 0) != 0) {
            stage::Rect b = c->stageBounds();
            s << (first ? "" : ",") << jsonString(c->name()) << ":{\"x\":" << num(std::round(b.x))
              << ",\"y\":" << num(std::round(b.y)) << ",\"w\":" << num(std::round(b.w))
              << ",\"h\":" << num(std::round(b.h));
            if (auto* t = dynamic_cast<const stage::TextField*>(c.get())) s << ",\"text\":" << jsonString(t->text());
            s << "}";
            first = false;
        }
        // `first` is shared by the whole recursion, so the comma comes out right between entries
        // of different depths.
        collectControls(*c, s, first);
    }
}

}  // namespace

ScriptRunner::ScriptRunner(std::ostream& out) : out_(out) {}
ScriptRunner::~ScriptRunner() = default;

void ScriptRunner::error(int lineNumber, const std::string& what) {
    out_ << "{\"error\":" << jsonString("line " + std::to_string(lineNumber) + ": " + what) << "}\n";
}

bool ScriptRunner::run(std::istream& in) {
    text::LineReader lines(in);
    for (std::string line; lines.next(line);) runLine(line, lines.lineNumber());
    // The loop ends in the same way at the end of the script and at a failed read, so the reader
    // has to be asked which it was. The lines before a failure have already run and their output
    // stands.
    if (lines.failure().empty()) return true;
    out_ << "{\"error\":" << jsonString(lines.failure()) << "}\n";
    failure_ = lines.failure();
    return false;
}

stage::Rect ScriptRunner::visibleArea() const {
    stage::Transform t = stage::showAll(device_.width, device_.height, game::GameClip::kStageWidth,
                                        game::GameClip::kStageHeight);
    // Mapping two opposite corners of the device back through the inverse gives position and size
    // in stage units, whatever scale and offset the fit has chosen.
    stage::Point a = t.invert({0, 0});
    stage::Point b = t.invert({static_cast<double>(device_.width), static_cast<double>(device_.height)});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void ScriptRunner::wait(double ms) {
    // Without a game there are no timers or frames to run, so the clock just jumps.
    if (!launch_) {
        device_.clock += ms;
        return;
    }
    stage::Stage& s = launch_->stage();
    double end = device_.clock + ms;
    for (;;) {
        // Both the next timer and the need for frames are asked for again on every turn, because
        // the callback just run may have changed either.
        double next = s.nextDeadline();
        double frame = -1;
        if (s.needsFrames()) {
            // Frame ticks keep to a 60 Hz grid of the virtual clock: the first grid point at or
            // after now that has not had its tick yet.
            double k = std::ceil(device_.clock / stage::Stage::kFrameMs - 1e-6);
            // The 1e-6 above keeps a clock that sits on a grid point, give or take a rounding
            // error, from being pushed to the next one. With a frame of about 16.67 ms, a clock of
            // 20 gives ceil(1.2) = 2, a tick at about 33.3. If that point has already ticked, the
            // one after lastFrame_ is taken.
            if (k <= static_cast<double>(lastFrame_)) k = static_cast<double>(lastFrame_ + 1);
            frame = k * stage::Stage::kFrameMs;
        }
        double t = next;
        if (frame >= 0 && (t < 0 || frame < t)) t = frame;
        // A negative t means that neither a timer nor a frame is pending. An event due exactly at
        // `end` still runs in this wait.
        if (t < 0 || t > end) break;
        // The clock is set before the callback, so that code reading it there sees the moment of
        // the event and not the start of the wait.
        device_.clock = t;
        // Timers due at the same moment as a frame run first, then the frame.
        if (t == frame && (next < 0 || frame < next)) {
            lastFrame_ = std::llround(frame / stage::Stage::kFrameMs);
            s.frameTick();
        } else {
            // On a tie lastFrame_ stays as it was, so the next turn finds the same grid point
            // again and ticks it then.
            s.runDue(t);
        }
    }
    // The time left after the last event is used up too, so the clock ends at its starting value
    // plus ms even when nothing ran.
    device_.clock = end;
}

// Needs a launched game, which runLine checks first. A non-empty `why` means there is no point to
// tap, and then no pointer event is sent.
bool ScriptRunner::tapNamed(const std::string& name, std::string& why) {
    game::TapPoint p = game::tapPointOf(launch_->game(), name, visibleArea());
    why = p.why;
    if (!why.empty()) return false;
    launch_->stage().pointerDown(p.at);
    launch_->stage().pointerUp(p.at);
    return true;
}

void ScriptRunner::runLine(const std::string& raw, int n) {
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    size_t lead = line.find_first_not_of(' ');
    if (lead == std::string::npos || line[lead] == '#') return;
    line = line.substr(lead);
    std::vector<std::string> w = words(line);
    const std::string& cmd = w[0];
    // Prints the error itself, so a branch that gets false only has to return.
    auto needLaunch = [&] {
        if (!launch_) error(n, cmd + " before start");
        return launch_ != nullptr;
    };
    if (cmd == "device") {
        // Settings take effect one by one: a bad one is reported and the rest of the line is still
        // applied, unlike "random" below.
        for (size_t i = 1; i < w.size(); ++i) {
            size_t eq = w[i].find('=');
            std::string key = w[i].substr(0, eq), val = eq == std::string::npos ? "" : w[i].substr(eq + 1);
            if (key == "width" || key == "height") {
                int& side = key == "width" ? device_.width : device_.height;
                if (!text::parseInt(val, 1, kMaxScreenSide, side)) error(n, "bad " + key + " " + text::excerpt(val));
            } else if (key == "langs") {
                // The new list replaces the old one, and empty pieces are dropped:
                // "langs=en-US,,de-DE" gives two languages and "langs=" gives none.
                device_.languages.clear();
                std::stringstream ss(val);
                for (std::string l; std::getline(ss, l, ',');)
                    if (!l.empty()) device_.languages.push_back(l);
            } else if (key == "date") {
                // Parsed into a local first, so a bad date leaves the device's date as it was.
                platform::LocalDateTime d{};
                if (!text::parseDateTime(val, d)) {
                    error(n, "bad date " + text::excerpt(val));
                    continue;
                }
                device_.date = d;
            } else if (key == "review") device_.review = (val == "yes");
            else error(n, "unknown device setting " + text::excerpt(key));
        }
    } else if (cmd == "start") {
        // A runner holds one game for its whole life; a fresh launch needs a new runner.
        if (launch_) return error(n, "already started");
        launch_ = std::make_unique<shell::Launch>(device_, shell::Settings::fromBuild());
        launch_->start();
    } else if (cmd == "answer") {
        if (!needLaunch()) return;
        if (w.size() < 3 || (w[1] != "task" && w[1] != "flag") || (w[2] != "ok" && w[2] != "error"))
            return error(n, "answer task|flag ok <body> | error");
        std::string path = w[1] == "task" ? "/gamemobile/vexilo/tasks.xml" : "/gamemobile/_android/vexilo/get4.xml";
        // The body is cut from the raw line and not joined from `w`, which would lose runs of
        // blanks inside it. After "error" the body is empty, whatever else the line holds.
        platform::HttpAnswer a{w[2] == "ok", w[2] == "ok" ? restAfter(line, 3) : ""};
        if (!device_.answer(path, a)) error(n, "no open request for the " + w[1] + " document");
    } else if (cmd == "tap") {
        if (!needLaunch()) return;
        double x, y;
        // Three words must be two valid coordinates, otherwise the usage error follows. A name is
        // a single word, so one with a blank in it cannot be tapped this way.
        if (w.size() == 3 && coordinate(w[1], x) && coordinate(w[2], y)) {
            launch_->stage().pointerDown({x, y});
            launch_->stage().pointerUp({x, y});
        } else if (w.size() == 2) {
            std::string why;
            if (!tapNamed(w[1], why)) error(n, why);
        } else {
            error(n, "tap <name> | tap <x> <y>");
        }
    } else if (cmd == "press" || cmd == "move" || cmd == "release") {
        // Separate steps let a script put waits and moves between press and release, which "tap"
        // cannot do.
        if (!needLaunch()) return;
        double x, y;
        if (w.size() != 3 || !coordinate(w[1], x) || !coordinate(w[2], y)) return error(n, cmd + " <x> <y>");
        if (cmd == "press") launch_->stage().pointerDown({x, y});
        else if (cmd == "move") launch_->stage().pointerMove({x, y});
        else launch_->stage().pointerUp({x, y});
    } else if (cmd == "swipe") {
        if (!needLaunch()) return;
        double d;
        // Any whole direction is passed on as it is (a test may try 0 or 2); it has to be an int.
        if (w.size() != 2 || !text::parseNumber(w[1], INT_MIN, INT_MAX, d)) return error(n, "swipe <-1|1>");
        stage::DisplayObject* area = launch_->stage().firstListening(stage::PointerAction::Swipe);
        if (!area) return error(n, "no swipe area on this screen");
        // The swipe is sent at the middle of the first listening area, so the script needs no
        // coordinates for it.
        stage::Rect b = area->stageBounds();
        launch_->stage().swipe({b.x + b.w / 2, b.y + b.h / 2}, static_cast<int>(d));
    } else if (cmd == "wait") {
        double ms;
        if (w.size() != 2 || !text::parseNumber(w[1], 0, text::kMaxScriptWaitMs, ms)) return error(n, "wait <ms>");
        wait(ms);
    } else if (cmd == "random") {
        if (w.size() < 2) return error(n, "random <v> [<v> ...]");
        // What the device's random() gives: the game scales it to an index of its pool. A bad
        // value refuses the whole line.
        std::vector<double> values(w.size() - 1);
        // nextafter gives the last double below 1, so 1 itself is refused: scaled to a pool of n
        // entries it would give index n, one past the end.
        for (size_t i = 1; i < w.size(); ++i)
            if (!text::parseNumber(w[i], 0, std::nextafter(1.0, 0.0), values[i - 1]))
                return error(n, "bad random value " + text::excerpt(w[i]) + " (0 <= v < 1)");
        // Values go behind those already in the list, so several "random" lines add up.
        device_.randoms.insert(device_.randoms.end(), values.begin(), values.end());
    } else if (cmd == "dump") {
        out_ << dumpJson() << "\n";
    } else {
        error(n, "unknown command " + text::excerpt(cmd));
    }
}

// Not a plain read: with a game running it moves the seen marks, so a second dump straight after
// shows empty log, sounds and opened lists. Before "start" it returns early and leaves the marks
// alone.
std::string ScriptRunner::dumpJson() {
    std::ostringstream s;
    if (!launch_) {
        s << "{\"screen\":null}";
        return s.str();
    }
    game::GameClip& g = launch_->game();
    s << "{\"screen\":" << g.currentFrame() << ",\"time\":" << num(device_.clock);
    s << ",\"page\":";
    // The cast gives null when the form is not found, and "page" is then null, as it is on every
    // other screen.
    auto* rules = dynamic_cast<stage::Clip*>(g.frameLayer(game::GameClip::kRules).findDeep("formRules"));
    if (g.currentFrame() == game::GameClip::kRules && rules) s << rules->currentFrame();
    else s << "null";
    s << ",\"fields\":{\"timeTest\":" << g.timeTest << ",\"lang\":" << g.lang << ",\"flagIphoneX\":" << g.flagIphoneX;
    for (int i = 1; i <= 8; ++i) s << ",\"_OnOff" << i << "Menu\":" << g.onOffMenu[static_cast<size_t>(i)];
    s << ",\"roundScore\":" << g.roundScore << ",\"nowRound\":" << g.nowRound << ",\"clickCheck\":" << g.clickCheck
      << ",\"maxScroolPlayers\":" << g.maxScroolPlayers << ",\"langStr\":" << jsonString(g.langStr)
      << ",\"initLangRuns\":" << g.initLangRuns;
    // The screens' own fields join the same "fields" object, and their values are streamed without
    // quoting.
    const game::Screen* screens[] = {&g.languageScreen(), &g.rulesScreen(),  &g.categoryScreen(),
                                     &g.playersScreen(),  &g.roundScreen(), &g.resultsScreen()};
    for (const game::Screen* sc : screens)
        for (auto& [k, v] : sc->dumpFields()) s << "," << jsonString(k) << ":" << v;
    s << "},\"names\":[";
    for (size_t i = 0; i < g.arrayNamePlayers.size(); ++i) s << (i ? "," : "") << jsonString(g.arrayNamePlayers[i]);
    s << "],\"lists\":{";
    const char* names[] = {"arrayBasic", "arrayBig",  "arrayMusic",  "arrayKids",
                           "arrayAdult", "arrayFun", "arraySchool", "arrayNature"};
    // List numbers start at 1 and the array at 0, hence i - 1; the order of the names has to
    // follow the numbering of categoryList.
    for (int i = 1; i <= 8; ++i) s << (i > 1 ? "," : "") << "\"" << names[i - 1] << "\":" << g.categoryList(i).size();
    s << "},\"pool\":" << g.nowArray.size() << ",\"players\":[";
    for (size_t i = 0; i < g.arrayPlayers.size(); ++i)
        s << (i ? "," : "") << "{\"name\":" << jsonString(g.arrayPlayers[i].txtNames)
          << ",\"score\":" << g.arrayPlayers[i].score << "}";
    s << "],\"controls\":{";
    bool first = true;
    collectControls(g.frameLayer(g.currentFrame()), s, first);
    s << "},\"log\":[";
    for (size_t i = logSeen_; i < device_.logLines.size(); ++i)
        s << (i > logSeen_ ? "," : "") << jsonString(device_.logLines[i]);
    // The mark moves to the end of the log: if three lines were shown here and two more arrive,
    // the next dump prints indexes 3 and 4. Sounds and opened work alike.
    logSeen_ = device_.logLines.size();
    s << "],\"sounds\":[";
    for (size_t i = soundsSeen_; i < device_.sounds.size(); ++i)
        s << (i > soundsSeen_ ? "," : "") << jsonString(device_.sounds[i]);
    soundsSeen_ = device_.sounds.size();
    s << "],\"opened\":[";
    for (size_t i = openedSeen_; i < device_.opened.size(); ++i)
        s << (i > openedSeen_ ? "," : "") << jsonString(device_.opened[i]);
    openedSeen_ = device_.opened.size();
    // Reviews are a running count and not a list, so the difference from the last dump is printed.
    s << "],\"reviews\":" << (device_.reviewRequests - reviewsSeen_) << "}";
    reviewsSeen_ = device_.reviewRequests;
    return s.str();
}

}  // namespace script
