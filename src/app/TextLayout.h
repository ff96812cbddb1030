#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/LineBreaks.h"
#include "stage/Renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace app {

// The game's two faces, opened once per pixel size.
class FontCache {
public:
    FontCache(std::string regularPath, std::string boldPath);
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the face cannot be opened (the bold face falls back to the regular one).
    TTF_Font* get(int pixels, bool bold);

private:
    std::string regular_, bold_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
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
