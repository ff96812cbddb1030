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
// text through SDL2_ttf into cached textures, layers into target textures.
class SdlRenderer : public stage::Renderer {
public:
    // `keepLayers` false draws every picture whole, as a check of what the layers show.
    SdlRenderer(SDL_Renderer* r, FontCache& fonts, bool keepLayers = true);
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

    bool keepsLayers() const override { return keepLayers_; }
    bool holdsLayer(uint64_t key, uint64_t version) const override;
    bool beginLayer(uint64_t key, uint64_t version, stage::Rect pixels) override;
    void endLayer() override;
    void drawLayer(uint64_t key, stage::Rect to) override;

    size_t cachedTexts() const { return cache_.size(); }
    size_t heldLayers() const { return layers_.size(); }
    // The pixels of all layers held, against what they may take at most.
    double layerPixels() const;
    double layerBudget() const;

private:
    struct Block {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    double fittedSize(const std::string& utf8, stage::Rect units, const stage::TextStyle& style);
    Block* block(const std::string& utf8, double size, double scale, const stage::TextStyle& style, double unitWidth);
    struct Layer {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t version = 0, lastUsed = 0;
    };
    void applyClip();
    stage::Point shifted(stage::Point p) const { return {p.x - origin_.x, p.y - origin_.y}; }
    void dropLayers();
    bool makeRoom(double pixels, uint64_t keep);
    void settle(Layer& l);
    SDL_Renderer* r_;
    bool keepLayers_;
    bool premultiplied_ = false;  // layers are composited as premultiplied (else made straight)
    std::unordered_map<uint64_t, Layer> layers_;
    Layer* drawing_ = nullptr;    // the layer being drawn into
    stage::Point origin_{};       // its place in the window
    std::vector<SDL_Rect> savedClips_;
    int outW_ = 0, outH_ = 0;
    FontCache& fonts_;
    TtfMeasure measure_;
    std::vector<SDL_Rect> clips_;
    std::unordered_map<std::string, Block> cache_;
    std::unordered_map<std::string, double> fits_;  // the fitted size of a text in a box
    uint64_t frame_ = 0;
};

}  // namespace app
