#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/TextLayout.h"
#include "stage/Renderer.h"

namespace app {

// Draws the display tree with an SDL renderer: polygons as geometry shaded top to bottom,
// text through SDL2_ttf into cached textures.
class SdlRenderer : public stage::Renderer {
public:
    SdlRenderer(SDL_Renderer* r, FontCache& fonts);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame();
    void endFrame();  // drops texts that have not been drawn for a while

    void fillPolygon(const std::vector<stage::Point>& points, stage::Color top, stage::Color bottom) override;
    void drawText(const std::string& utf8, stage::Rect box, const stage::TextStyle& style, double scale,
                  bool mirrored, double squeeze) override;
    void pushClip(stage::Rect r) override;
    void popClip() override;

    size_t cachedTexts() const { return cache_.size(); }

private:
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    double fittedSize(const std::string& utf8, stage::Rect units, const stage::TextStyle& style);
    Block* block(const std::string& utf8, double size, double scale, const stage::TextStyle& style, double unitWidth);
    void applyClip();
    SDL_Renderer* r_;
    FontCache& fonts_;
    TtfMeasure measure_;
    std::vector<SDL_Rect> clips_;
    std::unordered_map<std::string, Block> cache_;
    std::unordered_map<std::string, double> fits_;  // the fitted size of a text in a box
    uint64_t frame_ = 0;
};

}  // namespace app
