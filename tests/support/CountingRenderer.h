#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "stage/Renderer.h"

namespace testing_support {

// A renderer that draws nothing and counts what it is asked to draw, into the window and into
// layers, which it keeps like a real one (until told to forget them).
class CountingRenderer : public stage::Renderer {
public:
    struct Composite {
        uint64_t key;
        stage::Rect to;
        stage::Rect clip;  // the clip it was drawn under (empty: none)
    };
    struct Frame {
        int windowPolygons = 0, windowTexts = 0;  // drawn straight into the window
        int layerPolygons = 0, layersDrawn = 0;
        std::vector<stage::Color> layerColors;    // of the polygons drawn into layers
        std::vector<Composite> composites;
    };

    explicit CountingRenderer(bool keepLayers = true) : keep_(keepLayers) {}
    void nextFrame() { frame = Frame{}; }
    void forgetLayers() { held_.clear(); }

    void fillPolygon(const std::vector<stage::Point>&, stage::Color top, stage::Color) override {
        if (inLayer_) {
            ++frame.layerPolygons;
            frame.layerColors.push_back(top);
        } else {
            ++frame.windowPolygons;
        }
    }
    void drawText(const std::string&, stage::Rect, const stage::TextStyle&, double, bool, double) override {
        if (!inLayer_) ++frame.windowTexts;
    }
    void pushClip(stage::Rect r) override { clips_.push_back(clips_.empty() ? r : stage::intersect(clips_.back(), r)); }
    void popClip() override { clips_.pop_back(); }

    bool keepsLayers() const override { return keep_; }
    bool holdsLayer(uint64_t key, uint64_t version) const override {
        auto it = held_.find(key);
        return it != held_.end() && it->second == version;
    }
    bool beginLayer(uint64_t key, uint64_t version, stage::Rect) override {
        held_[key] = version;
        inLayer_ = true;
        outer_.swap(clips_);
        ++frame.layersDrawn;
        return true;
    }
    void endLayer() override {
        inLayer_ = false;
        clips_.swap(outer_);
        outer_.clear();
    }
    void drawLayer(uint64_t key, stage::Rect to) override {
        frame.composites.push_back({key, to, clips_.empty() ? stage::Rect{} : clips_.back()});
    }

    Frame frame;

private:
    bool keep_;
    bool inLayer_ = false;
    std::vector<stage::Rect> clips_, outer_;
    std::map<uint64_t, uint64_t> held_;
};

}  // namespace testing_support
