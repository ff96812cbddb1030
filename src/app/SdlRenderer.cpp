#include "app/SdlRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "app/Polygon.h"

namespace app {

namespace {

constexpr uint64_t kKeepFrames = 600;
// Layers not composited for this many frames are let go; all of them together hold at most this
// many window-sized pictures.
constexpr uint64_t kLayerKeepFrames = 120;
constexpr double kLayerWindows = 6;

// Compositing a picture that was drawn with alpha onto a transparent target: its colours are
// already weighted by their alpha.
const SDL_BlendMode kPremultiplied =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

// Lets go of the textures in `held` (texts or layers) not used for more than `keep` frames.
template <class Map>
void dropUnused(Map& held, uint64_t frame, uint64_t keep) {
    for (auto it = held.begin(); it != held.end();) {
        if (frame - it->second.lastUsed > keep) {
            SDL_DestroyTexture(it->second.texture);
            it = held.erase(it);
        } else {
            ++it;
        }
    }
}

// A t of 0 gives a and 1 gives b; halfway from 0 to 255 is 127.5, which rounds to 128.
SDL_Color lerp(stage::Color a, stage::Color b, double t) {
    auto mix = [t](unsigned char x, unsigned char y) {
        return static_cast<Uint8>(std::lround(x + (static_cast<double>(y) - x) * t));
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

SDL_Rect toPixels(stage::Rect r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, FontCache& fonts, bool keepLayers)
    : r_(r), keepLayers_(keepLayers && SDL_RenderTargetSupported(r)), fonts_(fonts), measure_(fonts) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    // Drawing with alpha into a transparent target leaves colours weighted by alpha. Where the
    // renderer can composite them so, it does; SDL's software renderer cannot (it knows only the
    // standard blend modes), so there each layer is turned back into straight alpha once drawn.
    if (SDL_Texture* probe = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 1, 1)) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, kPremultiplied) == 0;
        SDL_DestroyTexture(probe);
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& [k, b] : cache_) SDL_DestroyTexture(b.texture);
    dropLayers();
}

void SdlRenderer::beginFrame() {
    ++frame_;
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    // A new window size changes the scale of every layer.
    if (w != outW_ || h != outH_) dropLayers();
    outW_ = w;
    outH_ = h;
}

void SdlRenderer::dropLayers() {
    for (auto& [k, l] : layers_) SDL_DestroyTexture(l.texture);
    layers_.clear();
}

double SdlRenderer::layerPixels() const {
    double n = 0;
    for (const auto& [k, l] : layers_) n += static_cast<double>(l.w) * l.h;
    return n;
}

double SdlRenderer::layerBudget() const { return kLayerWindows * std::max(1, outW_) * std::max(1, outH_); }

bool SdlRenderer::makeRoom(double pixels, uint64_t keep) {
    double used = layerPixels();
    while (used + pixels > layerBudget()) {
        // The one composited longest ago goes; none drawn in this frame does.
        auto oldest = layers_.end();
        for (auto it = layers_.begin(); it != layers_.end(); ++it)
            if (it->first != keep && it->second.lastUsed < frame_ &&
                (oldest == layers_.end() || it->second.lastUsed < oldest->second.lastUsed))
                oldest = it;
        if (oldest == layers_.end()) return false;
        used -= static_cast<double>(oldest->second.w) * oldest->second.h;
        SDL_DestroyTexture(oldest->second.texture);
        layers_.erase(oldest);
    }
    return true;
}

bool SdlRenderer::holdsLayer(uint64_t key, uint64_t version) const {
    auto it = layers_.find(key);
    return it != layers_.end() && it->second.version == version;
}

bool SdlRenderer::beginLayer(uint64_t key, uint64_t version, stage::Rect pixels) {
    if (!keepLayers_ || drawing_) return false;
    int w = static_cast<int>(std::lround(pixels.w)), h = static_cast<int>(std::lround(pixels.h));
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r_, &info);
    if (w <= 0 || h <= 0 || (info.max_texture_width > 0 && w > info.max_texture_width) ||
        (info.max_texture_height > 0 && h > info.max_texture_height))
        return false;
    auto it = layers_.find(key);
    if (it != layers_.end() && (it->second.w != w || it->second.h != h)) {
        SDL_DestroyTexture(it->second.texture);
        layers_.erase(it);
        it = layers_.end();
    }
    if (it == layers_.end()) {
        if (!makeRoom(static_cast<double>(w) * h, key)) return false;
        SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!t) return false;
        it = layers_.emplace(key, Layer{t, w, h, 0, 0}).first;
    }
    Layer& l = it->second;
    if (SDL_SetRenderTarget(r_, l.texture) != 0) {
        SDL_DestroyTexture(l.texture);
        layers_.erase(it);
        return false;
    }
    l.version = version;
    l.lastUsed = frame_;
    drawing_ = &l;
    origin_ = {pixels.x, pixels.y};
    savedClips_ = clips_;
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    return true;
}

void SdlRenderer::settle(Layer& l) {
    // Read back once, when drawn: an opaque picture is then copied rather than blended (the same
    // pixels, for less), and a translucent one made straight where the renderer needs that.
    std::vector<Uint32> px(static_cast<size_t>(l.w) * static_cast<size_t>(l.h));
    bool read = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), l.w * 4) == 0;
    // Blending rounds: translucent parts drawn over an opaque one (a shadow on a panel on the
    // sky) may leave alpha a few steps short of opaque.
    bool opaque = read && std::all_of(px.begin(), px.end(), [](Uint32 p) { return p >> 24 >= 240; });
    if (opaque) {
        SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_NONE);
        return;
    }
    if (premultiplied_ || !read) {
        SDL_SetTextureBlendMode(l.texture, premultiplied_ ? kPremultiplied : SDL_BLENDMODE_BLEND);
        return;
    }
    for (Uint32& p : px) {
        Uint32 a = p >> 24;
        if (a == 255) continue;
        if (a == 0) {
            p = 0;
            continue;
        }
        auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
        p = a << 24 | un((p >> 16) & 0xff) << 16 | un((p >> 8) & 0xff) << 8 | un(p & 0xff);
    }
    SDL_UpdateTexture(l.texture, nullptr, px.data(), l.w * 4);
    SDL_SetTextureBlendMode(l.texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::endLayer() {
    if (!drawing_) return;
    settle(*drawing_);
    SDL_SetRenderTarget(r_, nullptr);
    drawing_ = nullptr;
    origin_ = {};
    clips_ = savedClips_;
    applyClip();
}

void SdlRenderer::drawLayer(uint64_t key, stage::Rect to) {
    auto it = layers_.find(key);
    if (it == layers_.end() || to.w <= 0 || to.h <= 0) return;
    if (!clips_.empty() && SDL_RectEmpty(&clips_.back())) return;
    it->second.lastUsed = frame_;
    // Its edges land on the pixels that a polygon with those edges would cover.
    int x0 = static_cast<int>(std::lround(to.x - origin_.x)), y0 = static_cast<int>(std::lround(to.y - origin_.y));
    int x1 = static_cast<int>(std::lround(to.x + to.w - origin_.x)), y1 = static_cast<int>(std::lround(to.y + to.h - origin_.y));
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    // Filtering is for a squeezed picture; one copied at its own size would pay for it for nothing.
    bool own = dst.w == it->second.w && dst.h == it->second.h;
    SDL_SetTextureScaleMode(it->second.texture, own ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    SDL_RenderCopy(r_, it->second.texture, nullptr, &dst);
}

void SdlRenderer::endFrame() {
    dropUnused(cache_, frame_, kKeepFrames);
    dropUnused(layers_, frame_, kLayerKeepFrames);
    clips_.clear();
    SDL_RenderSetClipRect(r_, nullptr);
}

void SdlRenderer::applyClip() {
    if (clips_.empty()) SDL_RenderSetClipRect(r_, nullptr);
    else SDL_RenderSetClipRect(r_, &clips_.back());
}

void SdlRenderer::pushClip(stage::Rect r) {
    SDL_Rect px = toPixels({r.x - origin_.x, r.y - origin_.y, r.w, r.h});
    if (!clips_.empty()) {
        SDL_Rect out{};
        if (!SDL_IntersectRect(&clips_.back(), &px, &out)) out = {0, 0, 0, 0};
        px = out;
    }
    clips_.push_back(px);
    applyClip();
}

void SdlRenderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void SdlRenderer::fillPolygon(const std::vector<stage::Point>& points, stage::Color top, stage::Color bottom) {
    // SDL takes an empty clip rectangle for no clipping at all, so an empty clip draws nothing here.
    if (points.size() < 3 || (!clips_.empty() && SDL_RectEmpty(&clips_.back()))) return;
    if (top.a == 0 && bottom.a == 0) return;
    double y0 = points[0].y, y1 = points[0].y;
    for (const auto& p : points) {
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (const auto& p : points) {
        double t = y1 > y0 ? (p.y - y0) / (y1 - y0) : 0;
        stage::Point q = shifted(p);
        v.push_back({{static_cast<float>(q.x), static_cast<float>(q.y)}, lerp(top, bottom, t), {0, 0}});
    }
    std::vector<int> idx = triangulate(points);
    SDL_RenderGeometry(r_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

// Finds or renders the texture for one text. The pointer refers into the cache and holds until
// endFrame drops the entry; null means there is nothing to draw, and since a failure isn't cached,
// the next draw tries again.
SdlRenderer::Block* SdlRenderer::block(const std::string& utf8, double size, double scale,
                                       const stage::TextStyle& style, double unitWidth) {
    int px = fontPixels(size * scale);
    std::string key = utf8;
    // The key must hold whatever changes the picture or its line breaks. Alpha is left out because
    // drawText applies it to the finished texture, so a fading text reuses one block.
    key += '\x1f' + std::to_string(px) + '|' + std::to_string(std::lround(size * 8)) + '|' +
           std::to_string(std::lround(unitWidth)) + '|' + std::to_string(style.bold) +
           std::to_string(static_cast<int>(style.align)) + std::to_string(style.wrap) + '|' +
           std::to_string(style.color.r) + ',' + std::to_string(style.color.g) + ',' + std::to_string(style.color.b);
    auto it = cache_.find(key);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    TTF_Font* font = fonts_.get(px, style.bold);
    if (!font) return nullptr;
    // Lines break where the measure in stage units says, so drawing and measuring agree.
    std::vector<std::string> lines;
    if (style.wrap) lines = measure_.wrap(utf8, size, style.bold, unitWidth);
    else lines.push_back(utf8);
    SDL_Color fg{style.color.r, style.color.g, style.color.b, 255};
    std::vector<SDL_Surface*> rendered;
    int w = 1, skip = TTF_FontLineSkip(font);
    for (const auto& l : lines) {
        SDL_Surface* s = l.empty() ? nullptr : TTF_RenderUTF8_Blended(font, l.c_str(), fg);
        // An empty line keeps its place as null, so later lines keep their row: with a line skip
        // of 30, the third line starts at 60 even if the second is blank.
        rendered.push_back(s);
        if (s) w = std::max(w, s->w);
    }
    int h = std::max(1, skip * static_cast<int>(lines.size()));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    Block b;
    if (canvas) {
        // Transparent pixels get the text colour too, so that smooth scaling doesn't mix a dark
        // fringe into the edges of the letters.
        SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, fg.r, fg.g, fg.b, 0));
        for (size_t i = 0; i < rendered.size(); ++i) {
            SDL_Surface* s = rendered[i];
            if (!s) continue;
            int x = style.align == stage::Align::Left ? 0 : style.align == stage::Align::Right ? w - s->w : (w - s->w) / 2;
            SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
            // Copies the glyph alpha as it is instead of blending it with the canvas.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, canvas, &dst);
        }
        b.texture = SDL_CreateTextureFromSurface(r_, canvas);
        SDL_FreeSurface(canvas);
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    if (!b.texture) return nullptr;
    SDL_SetTextureBlendMode(b.texture, SDL_BLENDMODE_BLEND);
    b.w = w;
    b.h = h;
    b.lastUsed = frame_;
    return &(cache_[key] = b);
}

double SdlRenderer::fittedSize(const std::string& utf8, stage::Rect units, const stage::TextStyle& style) {
    // Fitting measures the text at every size it tries: done once per text, box and style.
    std::string key = utf8;
    key += '\x1f' + std::to_string(std::lround(units.w * 4)) + ',' + std::to_string(std::lround(units.h * 4)) + '|' +
           std::to_string(style.size) + ',' + std::to_string(style.minSize) + ',' + std::to_string(style.bold) +
           std::to_string(style.wrap);
    auto it = fits_.find(key);
    if (it != fits_.end()) return it->second;
    // Emptying the whole map keeps it bounded; a dropped fit is simply measured again.
    if (fits_.size() > 4096) fits_.clear();
    double size = stage::fittedTextSize(measure_, utf8, units, style);
    fits_[key] = size;
    return size;
}

void SdlRenderer::drawText(const std::string& utf8, stage::Rect box, const stage::TextStyle& style, double scale,
                           bool mirrored, double squeeze) {
    if (utf8.empty() || scale <= 0 || squeeze <= 0 || box.w <= 0 || box.h <= 0 || style.color.a == 0) return;
    if (!clips_.empty() && SDL_RectEmpty(&clips_.back())) return;
    stage::Rect units{0, 0, box.w / (scale * squeeze), box.h / scale};
    double size = fittedSize(utf8, units, style);
    if (size <= 0) size = style.minSize;  // does not fit even at its smallest: drawn at that
    Block* b = block(utf8, size, scale, style, units.w);
    if (!b) return;
    // Rounding of the pixel size may make a line a little wider than measured: keep it in the box.
    double k = b->w * squeeze > box.w ? box.w / (b->w * squeeze) : 1.0;
    double w = b->w * squeeze * k, h = b->h * k;
    stage::Align align = style.align;
    if (mirrored && align != stage::Align::Center) align = align == stage::Align::Left ? stage::Align::Right : stage::Align::Left;
    box.x -= origin_.x;
    box.y -= origin_.y;
    double x = align == stage::Align::Left ? box.x : align == stage::Align::Right ? box.x + box.w - w : box.x + (box.w - w) / 2;
    double y = style.middle ? box.y + (box.h - h) / 2 : box.y;
    SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    SDL_SetTextureAlphaMod(b->texture, style.color.a);
    SDL_RenderCopyExF(r_, b->texture, nullptr, &dst, 0, nullptr, mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

}  // namespace app
