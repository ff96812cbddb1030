/*
 * Moves a clip between numbered frames. Each jump or step ends in enter(), which shows the objects
 * of that frame and runs its script, while play and stop keep the stage informed.
 */
#include "Clip.h"

#include <algorithm>

#include "Stage.h"

namespace stage {

// At least one frame, so the clamp in enter() has a valid range.
Clip::Clip(std::string name, int totalFrames) : DisplayObject(std::move(name)), total_(std::max(1, totalFrames)) {}

void Clip::setFrameScript(int frame, std::function<void()> setup) { scripts_[frame] = std::move(setup); }

DisplayObject& Clip::frameLayer(int frame) {
    auto it = layers_.find(frame);
    if (it != layers_.end()) return *it->second;
    DisplayObject& layer = addOnFrame<DisplayObject>(frame, "frame" + std::to_string(frame));
    layers_[frame] = &layer;
    return layer;
}

void Clip::enter(int frame) {
    current_ = std::clamp(frame, 1, total_);
    for (auto& [obj, f] : frameOwned_) obj->visible = (f == current_);
    frameChanged();
    auto it = scripts_.find(current_);
    if (it != scripts_.end()) {
        auto script = it->second;  // a set-up may replace scripts while it runs
        script();
    }
}

void Clip::gotoAndStop(int frame) {
    // Stopped before entering, so a frame script that calls play() has the last word.
    playing_ = false;
    if (Stage* s = stage()) s->clipStopped(*this);
    enter(frame);
}

void Clip::gotoAndPlay(int frame) {
    play();
    enter(frame);
}

void Clip::play() {
    playing_ = true;
    if (Stage* s = stage()) s->clipPlaying(*this);
}

void Clip::stop() {
    playing_ = false;
    if (Stage* s = stage()) s->clipStopped(*this);
}

void Clip::advance() {
    if (!playing_) return;
    // After the last frame comes frame 1; a one-frame clip enters it again and reruns its script.
    enter(current_ >= total_ ? 1 : current_ + 1);
}

}  // namespace stage
