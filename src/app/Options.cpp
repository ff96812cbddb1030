/*
 * Turns the command line into settings and works out a window size for a display. Parsing goes
 * left to right and stops at the first problem, handing back a sentence that names the argument at
 * fault. Settings are written as they are read, so those before a fault stay set, and a repeated
 * option takes its last value. The window calculation stands apart and shares no state with the
 * parsing.
 */
#include "app/Options.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "text/Excerpt.h"
#include "text/Numbers.h"

namespace app {

const char* const kUsage =
    "usage: blurt [--size WxH] [--lang ll-CC[,ll-CC...]] [--date YYYY-MM-DD[THH:MM]]\n"
    "             [--script FILE] [--screenshot FILE.png] [--quit]\n";

namespace {

// What a display can show; a larger window would need gigabytes of pixels.
constexpr int kMinSide = 16, kMaxSide = 8192;

// Splits at the first x, so 1080x2340 gives 1080 and 2340. Both sides must parse before either
// output is written, so a bad height leaves the old width in place.
bool parseSize(std::string_view s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int pw = 0, ph = 0;
    if (!text::parseInt(s.substr(0, x), kMinSide, kMaxSide, pw) ||
        !text::parseInt(s.substr(x + 1), kMinSide, kMaxSide, ph))
        return false;
    w = pw;
    h = ph;
    return true;
}

std::string shown(const std::string& v) { return "\"" + text::excerpt(v) + "\""; }

}  // namespace

WindowSize fitWindow(int areaW, int areaH) {
    // Room for a title bar above and thin borders around the window.
    constexpr int kFrameH = 40, kFrameW = 16;
    int h = areaH - kFrameH, w = areaW - kFrameW;
    if (w <= 0 || h <= 0) return {540, 960};
    // Compares the shapes by cross-multiplying, which avoids fractions. An area of 1920x1080
    // leaves 1904x1040; 30464 is not below 9360, so the height limits and the width becomes 585.
    if (w * 16 < h * 9) h = w * 16 / 9;
    else w = h * 9 / 16;
    // Whole-number division can bring a side down to 0 in a tiny area; the floor keeps both
    // positive.
    return {std::max(w, 9), std::max(h, 16)};
}

std::string parseOptions(const std::vector<std::string>& args, AppOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the option's value; an option standing where the value belongs is not one.
        std::string v;
        auto value = [&](const char* what) -> std::string {
            if (i + 1 >= args.size()) return a + " needs " + what;
            if (args[i + 1].rfind("--", 0) == 0)
                return a + " needs " + what + "; it is followed by the option " + shown(args[i + 1]);
            // Moves the caller's index onto the value, so the loop's own increment then passes it.
            v = args[++i];
            return {};
        };
        std::string problem;
        if (a == "--quit") {
            out.quit = true;
        } else if (a == "--size") {
            const char* what = "WxH with sides of 16 to 8192 pixels, e.g. 1080x2340";
            if (!(problem = value(what)).empty()) return problem;
            if (!parseSize(v, out.width, out.height)) return a + " needs " + what + "; " + shown(v) + " is not one";
        } else if (a == "--lang") {
            const char* what = "a list, e.g. de-DE,en-US";
            if (!(problem = value(what)).empty()) return problem;
            out.languages.clear();
            std::stringstream ss(v);
            // Empty items are skipped: de-DE,,en-US gives two languages, while a lone comma gives
            // none and is refused below.
            for (std::string l; std::getline(ss, l, ',');)
                if (!l.empty()) out.languages.push_back(l);
            if (out.languages.empty()) return a + " needs " + what + "; " + shown(v) + " names no language";
        } else if (a == "--date") {
            const char* what = "a day of the calendar as YYYY-MM-DD or YYYY-MM-DDTHH:MM";
            if (!(problem = value(what)).empty()) return problem;
            platform::LocalDateTime d;
            if (!text::parseDateTime(v, d)) return a + " needs " + what + "; " + shown(v) + " is not one";
            out.date = d;
        } else if (a == "--script" || a == "--screenshot") {
            if (!(problem = value("a file")).empty()) return problem;
            // An empty argument counts as present for value(), so it is refused here.
            if (v.empty()) return a + " needs a file, not an empty name";
            (a == "--script" ? out.script : out.screenshot) = v;
        } else {
            return "unknown argument " + shown(a);
        }
    }
    return {};
}

}  // namespace app
