#include "LayerPlanner.h"

#include <algorithm>
#include <cmath>

#include "DisplayObject.h"

namespace stage {

namespace {

// An object whose last two changes came within this many milliseconds of each other is animating
// (a clock that ticks each second, a bar that moves each frame, a card that turns) until it rests
// this long: it is left out of its siblings' layers, so that their picture is not drawn again at
// each of its steps. Once at rest it joins them again, as one picture.
constexpr double kRestlessMs = 1200;
// Layers not composited for this many pictures are forgotten.
constexpr uint64_t kForgetPictures = 240;
// How far off its drawn scale a layer may be shown before it is drawn again.
constexpr double kScaleSlack = 0.02;
// Below this squeeze (a card seen nearly edge-on) a layer is not worth making.
constexpr double kLeastSqueeze = 0.01;

bool drawn(const DisplayObject& o) { return o.visible && !o.isMask() && o.alpha > 0; }

uint64_t keyOf(const void* a, const void* b, uint64_t tag) {
    PictureHash h;
    h.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(a)));
    h.add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(b)));
    h.add(tag);
    return h.value();
}

Rect grown(Rect r, double dx, double dy) { return {r.x - dx, r.y - dy, r.w + 2 * dx, r.h + 2 * dy}; }

bool covers(Rect outer, Rect inner) {
    const double slack = 0.5;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

Rect wholePixels(Rect r) {
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}

bool near(double ratio) { return std::fabs(ratio - 1) <= kScaleSlack; }

}  // namespace

void LayerPlanner::draw(const DisplayObject& root, Renderer& r, const Transform& stageToWindow, Rect area,
                        double now) {
    r_ = &r;
    now_ = now;
    stageToWindow_ = stageToWindow;
    area_ = area;
    clips_.assign(1, area);
    redrawn_ = composited_ = 0;
    r.pushClip(area);
    if (!r.keepsLayers()) {
        root.draw(r, stageToWindow, stageToWindow, 1.0);
        r.popClip();
        return;
    }
    ++picture_;
    survey(root);
    for (auto it = memos_.begin(); it != memos_.end();)
        it = it->second.seen == picture_ ? std::next(it) : memos_.erase(it);
    drawNode(root, stageToWindow, 1.0);
    for (auto it = held_.begin(); it != held_.end();)
        it = picture_ - it->second.used > kForgetPictures ? held_.erase(it) : std::next(it);
    r.popClip();
}

uint64_t LayerPlanner::survey(const DisplayObject& o) {
    PictureHash full;
    full.add(drawn(o));
    if (!drawn(o)) return full.value();
    PictureHash content;
    o.hashSelf(content);
    unsigned weight = o.selfWeight();
    content.add(static_cast<uint64_t>(o.children_.size()));
    for (const auto& c : o.children_) {
        content.add(survey(*c));
        auto it = memos_.find(c.get());
        if (it != memos_.end() && it->second.seen == picture_ && drawn(*c)) weight += it->second.weight;
    }
    full.add(o.x);
    full.add(o.y);
    full.add(o.scaleX);
    full.add(o.scaleY);
    full.add(o.rotationY);
    full.add(o.alpha);
    full.add(o.mask_ != nullptr);
    if (o.mask_) full.add(o.mask_->stageBounds());
    full.add(content.value());

    Memo& m = memos_[&o];
    bool fresh = m.seen == 0;
    m.stable = !fresh && m.content == content.value();
    if (fresh || m.full != full.value()) {
        m.changedBefore = fresh ? -1 : m.changedAt;
        m.changed = picture_;
        m.changedAt = now_;
    }
    m.content = content.value();
    m.full = full.value();
    m.weight = weight;
    m.seen = picture_;
    return m.full;
}

bool LayerPlanner::settled(const DisplayObject& o) const {
    if (!drawn(o)) return true;
    auto it = memos_.find(&o);
    if (it == memos_.end()) return false;
    const Memo& m = it->second;
    bool restless = m.changedBefore >= 0 && m.changedAt - m.changedBefore < kRestlessMs && now_ - m.changedAt < kRestlessMs;
    return m.changed != picture_ && !restless;
}

void LayerPlanner::pushClip(Rect windowRect) {
    clips_.push_back(intersect(clips_.back(), windowRect));
    r_->pushClip(windowRect);
}

void LayerPlanner::popClip() {
    clips_.pop_back();
    r_->popClip();
}

void LayerPlanner::drawNode(const DisplayObject& o, const Transform& parentToWindow, double parentAlpha) {
    if (!drawn(o)) return;
    Transform shown = parentToWindow.then(o.localTransform());
    Transform natural = parentToWindow.then(o.unturnedTransform());
    double a = parentAlpha * o.alpha;
    const Memo& m = memos_.at(&o);
    if (natural.sx != 0 && shown.sx / natural.sx < kLeastSqueeze) {
        // Seen edge-on, it is a sliver: drawn directly, with nothing under it kept for so little.
        o.draw(*r_, stageToWindow_, parentToWindow, parentAlpha);
        return;
    }
    // An object's own mask clips it where it stands, so it is no part of its layer.
    if (o.mask_) pushClip(stageToWindow_.apply(o.mask_->stageBounds()));
    if (!(m.stable && m.weight >= 2 && layer(keyOf(&o, nullptr, 1), m.content, a, &o, {}, o.bounds(), natural, shown))) {
        o.drawSelf(*r_, shown, a);
        drawChildren(o, shown, natural, a);
    }
    if (o.mask_) popClip();
}

void LayerPlanner::drawChildren(const DisplayObject& o, const Transform& shown, const Transform& natural,
                                double alpha) {
    const auto& cs = o.children_;
    for (size_t i = 0; i < cs.size();) {
        if (!settled(*cs[i])) {
            drawNode(*cs[i], shown, alpha);
            ++i;
            continue;
        }
        std::vector<const DisplayObject*> run;
        PictureHash content;
        unsigned weight = 0;
        Rect bounds;
        for (; i < cs.size() && settled(*cs[i]); ++i) {
            const DisplayObject& c = *cs[i];
            if (!drawn(c)) continue;
            const Memo& m = memos_.at(&c);
            run.push_back(&c);
            content.add(m.full);
            weight += m.weight;
            bounds = unite(bounds, c.boundsInParent());
        }
        if (run.empty()) continue;
        content.add(static_cast<uint64_t>(run.size()));
        if (weight >= 2 && layer(keyOf(&o, run.front(), 2), content.value(), alpha, nullptr, run, bounds, natural, shown))
            continue;
        for (const DisplayObject* c : run) drawNode(*c, shown, alpha);
    }
}

bool LayerPlanner::layer(uint64_t key, uint64_t content, double alpha, const DisplayObject* self,
                         const std::vector<const DisplayObject*>& objects, Rect localBounds, const Transform& natural,
                         const Transform& shown) {
    if (localBounds.empty() || natural.sx == 0 || natural.sy == 0) return true;  // draws nothing
    double k = shown.sx / natural.sx;  // the squeeze of a turn: the same sign, at most 1
    if (k < kLeastSqueeze) return false;
    // Window pixels as shown -> as drawn unturned: the turn squeezes x about the object's origin.
    Transform unsqueeze{1 / k, 1, natural.tx - natural.tx / k, 0};
    Rect reach = grown(natural.apply(localBounds), 2, 2);
    Rect need = intersect(unsqueeze.apply(clips_.back()), reach);
    if (need.empty()) return true;  // nothing of it in view

    Held& h = held_[key];
    bool valid = h.version != 0 && h.content == content && h.alpha == alpha && (h.at.sx < 0) == (natural.sx < 0) &&
                 (h.at.sy < 0) == (natural.sy < 0) && near(natural.sx / h.at.sx) && near(natural.sy / h.at.sy) &&
                 r_->holdsLayer(key, h.version);
    // Where the held picture's pixels stand now, unturned.
    Transform moved{1, 1, 0, 0};
    if (valid) {
        moved = {natural.sx / h.at.sx, natural.sy / h.at.sy, natural.tx - h.at.tx * natural.sx / h.at.sx,
                 natural.ty - h.at.ty * natural.sy / h.at.sy};
        if (!covers(moved.apply(h.pixels), need)) {
            valid = false;
            h.moved = true;
        }
    }
    if (!valid) {
        // Something that moves out of its picture's reach once will likely go on: it is drawn
        // with room around what is in view.
        Rect want = h.moved ? intersect(reach, grown(unsqueeze.apply(clips_.back()), area_.w / 2, area_.h / 2)) : need;
        Rect pixels = wholePixels(want);
        uint64_t version = ++versions_;
        if (pixels.empty() || !r_->beginLayer(key, version, pixels)) {
            held_.erase(key);
            return false;
        }
        // Masks inside the layer clip it as it is drawn: unturned.
        Transform stageToLayer = unsqueeze.then(stageToWindow_);
        if (self) {
            self->drawSelf(*r_, natural, alpha);
            for (const auto& c : self->children_) c->draw(*r_, stageToLayer, natural, alpha);
        } else {
            for (const DisplayObject* c : objects) c->draw(*r_, stageToLayer, natural, alpha);
        }
        r_->endLayer();
        bool wasMoved = h.moved;
        h = Held{content, version, 0, alpha, natural, pixels, wasMoved};
        moved = {1, 1, 0, 0};
        ++redrawn_;
    }
    h.used = picture_;
    Rect to = moved.apply(h.pixels);
    to = {natural.tx + (to.x - natural.tx) * k, to.y, to.w * k, to.h};
    // A picture shown at its own size lands on whole pixels, as it was drawn.
    if (k == 1 && std::fabs(to.w - h.pixels.w) < 1e-6 && std::fabs(to.h - h.pixels.h) < 1e-6)
        to = {std::round(to.x), std::round(to.y), h.pixels.w, h.pixels.h};
    r_->drawLayer(key, to);
    ++composited_;
    return true;
}

}  // namespace stage
