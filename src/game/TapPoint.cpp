/*
 * Resolves a control's name to a tap position through successive checks, the first that fails
 * giving the reason.
 */
#include "game/TapPoint.h"

#include "game/GameClip.h"
#include "text/Excerpt.h"

namespace game {

TapPoint tapPointOf(GameClip& g, const std::string& name, stage::Rect screen) {
    stage::DisplayObject& layer = g.frameLayer(g.currentFrame());
    stage::DisplayObject* o = layer.find(name);
    // Falls back to the part after the last dot: "a.b.c" is searched for as "c".
    if (!o) o = layer.findDeep(name.substr(name.rfind('.') == std::string::npos ? 0 : name.rfind('.') + 1));
    // The name comes from a script: it is shown escaped and cut short.
    if (!o) return {{}, "no control named " + text::excerpt(name) + " on this screen"};
    if (!o->isVisibleOnStage()) return {{}, text::excerpt(name) + " is hidden"};
    // Unclipped bounds are tested first, so off-stage and masked-out controls get different
    // reasons.
    if (stage::intersect(o->stageBounds(), screen).empty()) return {{}, text::excerpt(name) + " is off the stage"};
    stage::Rect seen = stage::intersect(o->shownStageBounds(), screen);
    if (seen.empty()) return {{}, text::excerpt(name) + " is outside its view"};
    // With a 540-wide screen at 0, a control spanning 500 to 600 gives 520, not 550.
    return {{seen.x + seen.w / 2, seen.y + seen.h / 2}, {}};
}

}  // namespace game
