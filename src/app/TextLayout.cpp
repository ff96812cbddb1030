#include "app/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace app {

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
    fonts_[key] = f;
    return f;
}

std::vector<std::string> TtfMeasure::wrap(const std::string& utf8, double size, bool bold, double width) {
    return wrapWords(utf8, width, [&](const std::string& s) { return lineWidth(s, size, bold); });
}

double TtfMeasure::lineHeight(double size, bool bold) {
    TTF_Font* f = fonts_.get(fontPixels(size), bold);
    return f ? TTF_FontLineSkip(f) : size * 1.2;
}

double TtfMeasure::lineWidth(const std::string& utf8, double size, bool bold) {
    TTF_Font* f = fonts_.get(fontPixels(size), bold);
    int w = 0, h = 0;
    if (!f || utf8.empty() || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace app
