/*
 * Breaks text into lines and measures it with cached fonts. TtfMeasure passes its own lineWidth to
 * wrapWords, and both take their fonts from FontCache at a rounded pixel size, so wrapping follows
 * the real glyph widths. The fonts must be closed before SDL_ttf shuts down.
 */
#include "app/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace app {

std::vector<std::string> wrapWords(const std::string& utf8, double width,
                                   const std::function<double(const std::string&)>& lineWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = utf8.find('\n', start);
        std::string para = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        bool any = false;
        size_t i = 0;
        while (i < para.size()) {
            while (i < para.size() && para[i] == ' ') ++i;
            if (i >= para.size()) break;
            size_t j = para.find(' ', i);
            std::string word = para.substr(i, j == std::string::npos ? std::string::npos : j - i);
            i = j == std::string::npos ? para.size() : j;
            // The first word is taken unmeasured, so a line is never pushed empty just because a
            // word is too wide.
            if (!any) {
                line = word;
                any = true;
            } else if (lineWidth(line + " " + word) <= width) {
                line += " " + word;
            } else {
                lines.push_back(line);
                line = word;
            }
        }
        // Every paragraph yields at least one line: "a  b\n\nc" gives "a b", "" and "c", and an
        // empty text gives one empty line.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// 12.5 becomes 13, and 0.2 is raised to 1.
int fontPixels(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

FontCache::FontCache(std::string regularPath, std::string boldPath)
    : regular_(std::move(regularPath)), bold_(std::move(boldPath)) {}

FontCache::~FontCache() {
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TTF_Font* FontCache::get(int pixels, bool bold) {
    auto key = std::make_pair(pixels, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? bold_ : regular_).c_str(), pixels);
    if (!f && bold) f = TTF_OpenFont(regular_.c_str(), pixels);
    if (f) TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // A failed open is stored as null and not tried again. A regular face standing in for bold
    // gets its own handle under the bold key, so the destructor closes each handle once.
    fonts_[key] = f;
    return f;
}

std::vector<std::string> TtfMeasure::wrap(const std::string& utf8, double size, bool bold, double width) {
    return wrapWords(utf8, width, [&](const std::string& s) { return lineWidth(s, size, bold); });
}

double TtfMeasure::lineHeight(double size, bool bold) {
    TTF_Font* f = fonts_.get(fontPixels(size), bold);
    // Without a font a line counts as 1.2 times the size, so 20 gives 24.
    return f ? TTF_FontLineSkip(f) : size * 1.2;
}

double TtfMeasure::lineWidth(const std::string& utf8, double size, bool bold) {
    TTF_Font* f = fonts_.get(fontPixels(size), bold);
    int w = 0, h = 0;
    // Text that can't be measured counts as width 0.
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace app
