#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "app/LineBreaks.h"
#include "stage/Renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// The game's two faces at the pixel sizes asked for. Each face's file is read into memory once,
// and a font is made from it for each size; only the sizes used last are kept open (a window
// being resized asks for new sizes all the time), the others are closed. Making a font from
// memory takes a fraction of a millisecond, so a size that comes back costs little.
class FontCache {
public:
    // Open sizes kept per face: more than one screen uses at one window size.
    static constexpr size_t kSizesPerFace = 16;

    FontCache(std::string regularPath, std::string boldPath);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be read (the bold face falls back to the regular one). The font
    // stays open until kSizesPerFace other sizes of its face have been asked for since, so a
    // caller may hold it while it measures at one other size, but not across frames.
    TTF_Font* get(int pixels, bool bold);
    // Fonts open now, of both faces.
    size_t openFonts() const { return regular_.fonts.size() + bold_.fonts.size(); }

private:
    struct Face {
        std::string path;
        bool read = false;  // the file was tried
        std::vector<char> file;
        std::list<std::pair<int, TTF_Font*>> fonts;  // by pixel size, the last used first
    };
    const std::vector<char>& file(Face& face);
    Face regular_, bold_;
};

// Measures text in stage units, as the renderer draws it.
class TtfMeasure : public stage::TextMeasure {
public:
    explicit TtfMeasure(FontCache& fonts) : fonts_(fonts) {}
    std::vector<std::string> wrap(const std::string& utf8, double size, bool bold, double width) override;
    double lineHeight(double size, bool bold) override;
    double lineWidth(const std::string& utf8, double size, bool bold) override;

private:
    FontCache& fonts_;
};

// The pixel size a font is opened at for a text size.
int fontPixels(double size);

}  // namespace app
