#include "shell/Device.h"

namespace shell {

namespace {

// The first `count` characters of UTF-8 text, whole: a character runs from one byte that is not
// a continuation byte (10xxxxxx) to the next.
std::string firstCharacters(const std::string& utf8, int count) {
    size_t end = 0;
    for (int seen = 0; end < utf8.size(); ++end) {
        bool starts = (static_cast<unsigned char>(utf8[end]) & 0xc0) != 0x80;
        if (starts && seen++ == count) break;
    }
    return utf8.substr(0, end);
}

}  // namespace

DetectedLanguage detectLanguage(const std::vector<std::string>& preferred) {
    DetectedLanguage d;
    if (!preferred.empty()) d.langStr = firstCharacters(preferred.front(), 2);
    const std::string& s = d.langStr;
    if (s == "en" || s == "xu") d.lang = 0;
    else if (s == "ru" || s == "uk") d.lang = 1;
    else if (s == "de") d.lang = 2;
    else if (s == "fr") d.lang = 3;
    else if (s == "sp" || s == "es") d.lang = 4;
    else if (s == "pt" || s == "pr") d.lang = 5;
    else if (s == "it") d.lang = 6;
    return d;
}

bool inTestDateWindow(const platform::LocalDateTime& d) {
    // Months are zero-based, so 1 is February.
    return d.month == 1 && (d.day == 23 || d.day == 24) && d.year == 2024;
}

bool isTallScreen(int widthPx, int heightPx) {
    if (widthPx <= 0) return false;
    // Exactly 2.0, such as 1080 by 2160, is not tall.
    return static_cast<double>(heightPx) / static_cast<double>(widthPx) > 2.0;
}

}  // namespace shell
