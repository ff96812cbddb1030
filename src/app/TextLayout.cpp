/*
 * Opens fonts from face files held in memory and measures text with them. A measurement rounds its
 * text size to whole pixels and asks the cache for that font, which is taken from a list kept in
 * order of last use or opened anew. The open fonts keep reading the face's bytes, so those bytes
 * stay unchanged until the fonts are closed, which must happen before TTF_Quit.
 */
#include "app/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace app {

int fontPixels(double size) { return std::max(1, static_cast<int>(std::lround(size))); }

FontCache::FontCache(std::string regularPath, std::string boldPath) {
    regular_.path = std::move(regularPath);
    bold_.path = std::move(boldPath);
}

FontCache::~FontCache() {
    for (Face* face : {&regular_, &bold_})
        for (auto& [pixels, f] : face->fonts) TTF_CloseFont(f);
}

const std::vector<char>& FontCache::file(Face& face) {
    if (!face.read) {
        // Set before the attempt, so a file that cannot be loaded is not tried again and stays
        // empty.
        face.read = true;
        size_t size = 0;
        // SDL_LoadFile leaves the reason of a failure in SDL_GetError(), where callers look for it.
        if (void* data = SDL_LoadFile(face.path.c_str(), &size)) {
            face.file.assign(static_cast<char*>(data), static_cast<char*>(data) + size);
            SDL_free(data);
        }
    }
    return face.file;
}

TTF_Font* FontCache::get(int pixels, bool bold) {
    Face& face = bold ? bold_ : regular_;
    for (auto it = face.fonts.begin(); it != face.fonts.end(); ++it) {
        if (it->first != pixels) continue;
        // Moves the node to the front without copying it, so `it` stays valid for the return.
        face.fonts.splice(face.fonts.begin(), face.fonts, it);
        return it->second;
    }
    const std::vector<char>* data = &file(face);
    // The fallback font is still listed under the bold face and counts against its limit.
    if (data->empty() && bold) data = &file(regular_);
    if (data->empty() || data->size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data->data(), static_cast<int>(data->size()));
    // The 1 lets SDL_ttf free `rw`, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    face.fonts.emplace_front(pixels, f);
    if (face.fonts.size() > kSizesPerFace) {
        TTF_CloseFont(face.fonts.back().second);
        face.fonts.pop_back();
    }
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
