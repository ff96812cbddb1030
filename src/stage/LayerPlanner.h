#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Geometry.h"
#include "Renderer.h"

namespace stage {

class DisplayObject;

// Draws the display tree so that what has not changed since the last picture is drawn once into
// a layer of the renderer and afterwards only composited: moved, squeezed (a turning card) or
// clipped (a list under its mask) as a whole. Which subtrees become layers follows from the
// pictures themselves, never from names:
//  - an object whose contents (itself and everything under it, in its own coordinates) are the
//    same as in the last picture is one layer, wherever it now stands;
//  - otherwise it is drawn directly, and its children that have not changed and do not keep
//    changing are gathered, run by run in drawing order, into layers (the sky and the still
//    controls under a moving card); the others are taken the same way, one level down.
// A layer is drawn at the window scale it is shown at, unturned, so texts stay sharp; it is
// drawn again when its contents change, when it is shown at a scale more than 2 % off (a turning
// card reuses its full-width picture squeezed), or when it moved so far that a part never drawn
// comes into view. Opacity is part of a layer's contents, so a translucent subtree looks as when
// drawn directly. With a renderer that keeps no layers everything is drawn directly.
class LayerPlanner {
public:
    // Draws `root` with `stageToWindow` inside `area` (window pixels; nothing is drawn outside);
    // `now` is the stage's clock.
    void draw(const DisplayObject& root, Renderer& r, const Transform& stageToWindow, Rect area, double now);

    // Of the last picture: the layers that were drawn anew, and all that were composited.
    int redrawn() const { return redrawn_; }
    int composited() const { return composited_; }

private:
    struct Memo {
        uint64_t content = 0;   // the subtree in its own coordinates
        uint64_t full = 0;      // the same with the object's place, alpha and mask
        uint64_t seen = 0;      // the picture that last surveyed it
        uint64_t changed = 0;   // the last picture in which `full` changed
        double changedAt = 0, changedBefore = -1;  // when, and when the time before (-1: never)
        unsigned weight = 0;
        bool stable = false;    // contents as in the picture before
    };
    struct Held {
        uint64_t content = 0, version = 0, used = 0;
        double alpha = 1;
        Transform at;           // the natural transform it was drawn with
        Rect pixels;            // what it covers, in window pixels of that transform
        bool moved = false;     // it once had to be drawn again for a part out of its reach
    };
    uint64_t survey(const DisplayObject& o);
    bool settled(const DisplayObject& o) const;
    void drawNode(const DisplayObject& o, const Transform& parentToWindow, double parentAlpha);
    void drawChildren(const DisplayObject& o, const Transform& toWindow, const Transform& natural, double alpha);
    // Composites (drawing it first if need be) the layer `key` of `objects`, which are children of
    // a parent drawn with `natural` unturned and `shown` as it stands; `self` is an object drawn
    // as a layer of its own (its own transform replaced by `natural`).
    bool layer(uint64_t key, uint64_t content, double alpha, const DisplayObject* self,
               const std::vector<const DisplayObject*>& objects, Rect localBounds, const Transform& natural,
               const Transform& shown);
    void pushClip(Rect windowRect);
    void popClip();

    Renderer* r_ = nullptr;
    Transform stageToWindow_;
    Rect area_;
    std::vector<Rect> clips_;
    std::unordered_map<const DisplayObject*, Memo> memos_;
    std::unordered_map<uint64_t, Held> held_;
    uint64_t picture_ = 0, versions_ = 0;
    double now_ = 0;
    int redrawn_ = 0, composited_ = 0;
};

}  // namespace stage
