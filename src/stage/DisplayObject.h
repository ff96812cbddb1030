#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Events.h"
#include "Geometry.h"
#include "PictureHash.h"
#include "Renderer.h"

namespace stage {

class Stage;
class LayerPlanner;

// A placed, named node of the display tree. Children are owned; names need not be unique,
// `child()` returns the first match, as the art only relies on the names it gives.
class DisplayObject {
public:
    explicit DisplayObject(std::string name = {});
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotationY = 0;  // degrees about the vertical axis; drawn as a foreshortening in x
    bool visible = true;
    bool mouseEnabled = true;    // false: the object itself is never the target of a hit
    bool mouseChildren = true;   // false: hits on children report this object instead
    double alpha = 1;

    // Tree.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *p;
        addChild(std::move(p));
        return ref;
    }
    DisplayObject& addChild(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> removeChild(DisplayObject& child);
    void removeChildren();
    DisplayObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    DisplayObject* child(const std::string& name) const;
    DisplayObject* find(const std::string& dottedPath) const;  // "a.b.c", children by name
    DisplayObject* findDeep(const std::string& name);          // first match in the subtree
    Stage* stage() const;
    bool isVisibleOnStage() const;  // this and every ancestor visible

    // Geometry.
    Transform localTransform() const;
    // The local transform as if the object were not turned about its vertical axis, but mirrored
    // once the turn passes 90 degrees: a turned object is this picture squeezed.
    Transform unturnedTransform() const;
    Transform globalTransform() const;
    Point globalToLocal(Point p) const { return globalTransform().invert(p); }
    Point localToGlobal(Point p) const { return globalTransform().apply(p); }
    Rect bounds() const;         // of self and visible children, in this object's own space
    Rect boundsInParent() const;
    Rect stageBounds() const;
    // The part of the stage bounds that the object's own mask and its parents' masks let
    // through: where it can be seen and touched.
    Rect shownStageBounds() const;
    double height() const { return boundsInParent().h; }
    double width() const { return boundsInParent().w; }
    void setHeight(double h);    // scales y so the object is h high

    // A mask clips drawing and hits to its stage bounds; it is not drawn itself.
    void setMask(DisplayObject* m);
    DisplayObject* mask() const { return mask_; }
    bool isMask() const { return isMask_; }

    // Pointer listeners, one per (action, key): attaching a key twice changes nothing.
    void on(PointerAction a, const std::string& key, PointerHandler h);
    void off(PointerAction a, const std::string& key);
    bool hasListener(PointerAction a, const std::string& key) const;
    bool hasListeners(PointerAction a) const;
    // The first object of this subtree, itself included, that is shown and listens for `a`.
    DisplayObject* firstListening(PointerAction a);
    void dispatch(const PointerEvent& e);  // calls own listeners (no bubbling)

    // Hit testing in stage coordinates: the deepest object that takes the pointer, or null.
    DisplayObject* hitTest(Point stagePoint);
    // Every object under the point that could take it, topmost first.
    void collectHits(Point stagePoint, std::vector<DisplayObject*>& out);

    void draw(Renderer& r, const Transform& stageToWindow, const Transform& parentToWindow,
              double parentAlpha) const;
    // Folds everything that `draw` reads of this subtree into `h`.
    void hashPicture(PictureHash& h) const;

protected:
    void destroyChildren() { children_.clear(); }
    virtual bool hitsSelf(Point) const { return false; }
    virtual Rect selfBounds() const { return {}; }
    virtual void drawSelf(Renderer&, const Transform&, double) const {}
    // What drawSelf reads beyond the object's place, visibility and alpha.
    virtual void hashSelf(PictureHash&) const {}
    // Roughly how many things drawSelf draws: a subtree that draws next to nothing is not worth
    // keeping as a picture of its own.
    virtual unsigned selfWeight() const { return 0; }

private:
    friend class LayerPlanner;
    DisplayObject* hitTestIn(Point stagePoint, const Transform& parentToStage);
    void collectHitsIn(Point stagePoint, const Transform& parentToStage, std::vector<DisplayObject*>& out);
    std::string name_;
    DisplayObject* parent_ = nullptr;
    std::vector<std::unique_ptr<DisplayObject>> children_;
    DisplayObject* mask_ = nullptr;
    bool isMask_ = false;
    std::map<PointerAction, std::vector<std::pair<std::string, PointerHandler>>> listeners_;
};

}  // namespace stage
