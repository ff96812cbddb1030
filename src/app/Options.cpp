#include "app/Options.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace app {

const char* const kUsage =
    "usage: blurt [--size WxH] [--lang ll-CC[,ll-CC...]] [--date YYYY-MM-DD[THH:MM]]\n"
    "             [--script FILE] [--screenshot FILE.png] [--quit]\n";

namespace {

bool parseSize(const std::string& s, int& w, int& h) {
    char x = 0, extra = 0;
    if (std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    return w >= 16 && h >= 16 && w <= 16384 && h <= 16384;
}

bool parseDate(const std::string& s, platform::LocalDateTime& d) {
    int y = 0, mo = 0, day = 0, hh = 0, mm = 0;
    char extra = 0;
    int n = std::sscanf(s.c_str(), "%d-%d-%dT%d:%d%c", &y, &mo, &day, &hh, &mm, &extra);
    if (n != 3 && n != 5) return false;
    if (n == 3 && s.find('T') != std::string::npos) return false;
    if (mo < 1 || mo > 12 || day < 1 || day > 31 || hh < 0 || hh > 23 || mm < 0 || mm > 59) return false;
    d = {y, mo - 1, day, hh, mm};
    return true;
}

}  // namespace

WindowSize fitWindow(int areaW, int areaH) {
    // Room for a title bar above and thin borders around the window.
    constexpr int kFrameH = 40, kFrameW = 16;
    int h = areaH - kFrameH, w = areaW - kFrameW;
    if (w <= 0 || h <= 0) return {540, 960};
    if (w * 16 < h * 9) h = w * 16 / 9;
    else w = h * 9 / 16;
    return {std::max(w, 9), std::max(h, 16)};
}

std::string parseOptions(const std::vector<std::string>& args, AppOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--quit") {
            out.quit = true;
        } else if (a == "--size") {
            if (!value(v) || !parseSize(v, out.width, out.height)) return "--size needs WxH, e.g. 1080x2340";
        } else if (a == "--lang") {
            if (!value(v)) return "--lang needs a list, e.g. de-DE,en-US";
            out.languages.clear();
            std::stringstream ss(v);
            for (std::string l; std::getline(ss, l, ',');)
                if (!l.empty()) out.languages.push_back(l);
            if (out.languages.empty()) return "--lang needs a list, e.g. de-DE,en-US";
        } else if (a == "--date") {
            platform::LocalDateTime d;
            if (!value(v) || !parseDate(v, d)) return "--date needs YYYY-MM-DD or YYYY-MM-DDTHH:MM";
            out.date = d;
        } else if (a == "--script") {
            if (!value(v)) return "--script needs a file";
            out.script = v;
        } else if (a == "--screenshot") {
            if (!value(v)) return "--screenshot needs a file";
            out.screenshot = v;
        } else {
            return "unknown argument " + a;
        }
    }
    return {};
}

}  // namespace app
