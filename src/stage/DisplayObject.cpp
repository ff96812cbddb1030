/*
 * Keeps the tree of things on the stage: each object owns its children and points back to its
 * parent, and its position is relative to that parent. Drawing walks the children from first to
 * last, so later ones lie on top, and the hit tests walk them in reverse to meet the topmost
 * first. Masks are compared as rectangles in stage coordinates, and an object serving as a mask is
 * itself neither drawn, hit nor counted in its parent's bounds.
 */
#include "DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "Stage.h"

namespace stage {

// Rectangles that only touch or lie apart give a zero size, never a negative one: {0,0,10,10} with
// {6,4,10,10} gives {6,4,4,6}.
Rect intersect(Rect a, Rect b) {
    double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

// An empty rectangle is skipped rather than joined, or an object with no content would stretch the
// result to its own position.
Rect unite(Rect a, Rect b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

DisplayObject::DisplayObject(std::string name) : name_(std::move(name)) {}
DisplayObject::~DisplayObject() = default;

DisplayObject& DisplayObject::addChild(std::unique_ptr<DisplayObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

// Hands ownership to the caller, so dropping the result destroys the child. Only direct children
// are searched; for others the result is null.
std::unique_ptr<DisplayObject> DisplayObject::removeChild(DisplayObject& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<DisplayObject> out = std::move(*it);
            children_.erase(it);
            out->parent_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

void DisplayObject::removeChildren() {
    // A handler may clear a list while the event that called it is still travelling up
    // through one of the removed rows, so the rows live on until the event has ended.
    Stage* s = stage();
    // With a stage, retire takes the child over and clear() drops just the emptied slot; without
    // one, clear() destroys the child at once.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        if (s) s->retire(std::move(c));
    }
    children_.clear();
}

DisplayObject* DisplayObject::child(const std::string& n) const {
    for (const auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

// Each dot goes one level down, so "a.b" is the child b of the direct child a. The result is null
// as soon as one part is missing.
DisplayObject* DisplayObject::find(const std::string& path) const {
    const DisplayObject* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        cur = cur->child(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return const_cast<DisplayObject*>(cur);
}

DisplayObject* DisplayObject::findDeep(const std::string& n) {
    if (name_ == n) return this;
    for (auto& c : children_)
        if (DisplayObject* f = c->findDeep(n)) return f;
    return nullptr;
}

// Climbs to the top of the tree; the result is null when that is not a Stage, as in a subtree not
// yet attached.
Stage* DisplayObject::stage() const {
    const DisplayObject* cur = this;
    while (cur->parent_) cur = cur->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(cur));
}

bool DisplayObject::isVisibleOnStage() const {
    for (const DisplayObject* cur = this; cur; cur = cur->parent_)
        if (!cur->visible) return false;
    return stage() != nullptr;
}

// A turn about the vertical axis is shown as a change of width: 60 degrees halves it, and beyond
// 90 the factor is negative and mirrors the object.
Transform DisplayObject::localTransform() const {
    double c = std::cos(rotationY * M_PI / 180.0);
    return {scaleX * c, scaleY, x, y};
}

// Full width with the side kept: at 120 degrees localTransform scales by -0.5 * scaleX, this by
// -scaleX.
Transform DisplayObject::unturnedTransform() const {
    double c = std::cos(rotationY * M_PI / 180.0);
    return {c < 0 ? -scaleX : scaleX, scaleY, x, y};
}

Transform DisplayObject::globalTransform() const {
    Transform t = localTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) t = p->localTransform().then(t);
    return t;
}

Rect DisplayObject::bounds() const {
    Rect r = selfBounds();
    for (const auto& c : children_)
        if (c->visible && !c->isMask_) r = unite(r, c->boundsInParent());
    return r;
}

Rect DisplayObject::boundsInParent() const { return localTransform().apply(bounds()); }

// Clips by the object's own mask only; shownStageBounds adds the masks of its ancestors.
Rect DisplayObject::stageBounds() const {
    Transform t = parent_ ? parent_->globalTransform() : Transform{};
    Rect r = t.apply(boundsInParent());
    if (mask_) r = intersect(r, mask_->stageBounds());
    return r;
}

Rect DisplayObject::shownStageBounds() const {
    Rect r = stageBounds();
    for (const DisplayObject* a = parent_; a; a = a->parent_)
        if (a->mask_) r = intersect(r, a->mask_->stageBounds());
    return r;
}

// bounds() is measured before the object's own scale, so the earlier scaleY does not matter:
// content 50 high set to 100 gives scaleY 2. Content without height keeps its scale.
void DisplayObject::setHeight(double h) {
    Rect b = bounds();
    if (b.h > 0) scaleY = h / b.h;
}

void DisplayObject::setMask(DisplayObject* m) {
    if (mask_) mask_->isMask_ = false;
    mask_ = m;
    if (m) m->isMask_ = true;
}

// A key already present for this action keeps its first handler and the new one is ignored; to
// replace a handler, call off first.
void DisplayObject::on(PointerAction a, const std::string& key, PointerHandler h) {
    auto& list = listeners_[a];
    for (auto& entry : list)
        if (entry.first == key) return;
    list.emplace_back(key, std::move(h));
}

void DisplayObject::off(PointerAction a, const std::string& key) {
    auto it = listeners_.find(a);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& e) { return e.first == key; }), list.end());
}

bool DisplayObject::hasListener(PointerAction a, const std::string& key) const {
    auto it = listeners_.find(a);
    if (it == listeners_.end()) return false;
    for (auto& e : it->second)
        if (e.first == key) return true;
    return false;
}

// off can leave an empty list behind, so finding the action in the map is not enough.
bool DisplayObject::hasListeners(PointerAction a) const {
    auto it = listeners_.find(a);
    return it != listeners_.end() && !it->second.empty();
}

// Searches depth first, the object before its children and the children in list order, so the
// result need not be the topmost one.
DisplayObject* DisplayObject::firstListening(PointerAction a) {
    if (isVisibleOnStage() && hasListeners(a)) return this;
    for (auto& c : children_)
        if (DisplayObject* f = c->firstListening(a)) return f;
    return nullptr;
}

void DisplayObject::dispatch(const PointerEvent& e) {
    auto it = listeners_.find(e.action);
    if (it == listeners_.end()) return;
    // Handlers may attach or detach listeners; those attached when the event arrived all run.
    auto snapshot = it->second;
    for (auto& entry : snapshot) entry.second(e);
}

DisplayObject* DisplayObject::hitTest(Point p) {
    Transform t = parent_ ? parent_->globalTransform() : Transform{};
    return hitTestIn(p, t);
}

DisplayObject* DisplayObject::hitTestIn(Point p, const Transform& parentToStage) {
    if (!visible || isMask_) return nullptr;
    if (mask_ && !mask_->stageBounds().contains(p)) return nullptr;
    Transform t = parentToStage.then(localTransform());
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (DisplayObject* hit = (*it)->hitTestIn(p, t)) {
            // With mouseChildren off, a hit on a descendant counts as a hit on this object, or as
            // none if mouseEnabled is off too.
            if (!mouseChildren) return mouseEnabled ? this : nullptr;
            return hit;
        }
    }
    // The stage point is turned back into this object's own coordinates for hitsSelf. Children
    // were tried first because they lie over their parent.
    if (mouseEnabled && hitsSelf(t.invert(p))) return this;
    return nullptr;
}

void DisplayObject::collectHits(Point p, std::vector<DisplayObject*>& out) {
    Transform t = parent_ ? parent_->globalTransform() : Transform{};
    collectHitsIn(p, t, out);
}

// Appends hits from front to back, each parent after its children. The size noted before the
// children are visited lets a mouseChildren-off object replace their entries with a single one of
// its own.
void DisplayObject::collectHitsIn(Point p, const Transform& parentToStage, std::vector<DisplayObject*>& out) {
    if (!visible || isMask_) return;
    if (mask_ && !mask_->stageBounds().contains(p)) return;
    Transform t = parentToStage.then(localTransform());
    size_t before = out.size();
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->collectHitsIn(p, t, out);
    if (!mouseChildren && out.size() > before) {
        out.resize(before);
        if (mouseEnabled) out.push_back(this);
        return;
    }
    if (mouseEnabled && hitsSelf(t.invert(p))) out.push_back(this);
}

// Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25. The mask's bounds are in stage
// coordinates and so need stageToWindow, not the parent's transform. Each pushClip must meet its
// popClip, so no return may come between them.
void DisplayObject::draw(Renderer& r, const Transform& stageToWindow, const Transform& parentToWindow,
                         double parentAlpha) const {
    if (!visible || isMask_ || alpha <= 0) return;
    Transform t = parentToWindow.then(localTransform());
    double a = parentAlpha * alpha;
    if (mask_) r.pushClip(stageToWindow.apply(mask_->stageBounds()));
    drawSelf(r, t, a);
    for (const auto& c : children_) c->draw(r, stageToWindow, t, a);
    if (mask_) r.popClip();
}

// Adds the values that draw depends on, in a fixed order. A hidden object adds only its flag, so
// changes inside it leave the hash alone.
void DisplayObject::hashPicture(PictureHash& h) const {
    bool drawn = visible && !isMask_ && alpha > 0;
    h.add(drawn);
    if (!drawn) return;
    h.add(x);
    h.add(y);
    h.add(scaleX);
    h.add(scaleY);
    h.add(rotationY);
    h.add(alpha);
    h.add(mask_ != nullptr);
    if (mask_) h.add(mask_->stageBounds());
    hashSelf(h);
    // The count marks where a list of children ends, so that moving an object between levels
    // changes what is hashed.
    h.add(static_cast<uint64_t>(children_.size()));
    for (const auto& c : children_) c->hashPicture(h);
}

}  // namespace stage
