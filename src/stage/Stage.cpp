#include "Stage.h"

#include <algorithm>
#include <cmath>

#include "Timer.h"

namespace stage {

Transform showAll(double windowW, double windowH, double stageW, double stageH) {
    // The smaller ratio fits both axes and the spare room is split evenly: a 500 by 500 stage in a
    // 1000 by 500 window gets scale 1 and a left offset of 250.
    double s = std::min(windowW / stageW, windowH / stageH);
    return {s, s, (windowW - stageW * s) / 2, (windowH - stageH * s) / 2};
}

Stage::Stage(double width, double height, std::function<double()> clock)
    : DisplayObject("stage"), width_(width), height_(height), clock_(std::move(clock)), area_{0, 0, width, height} {}

void Stage::drawPicture(Renderer& r, const Transform& stageToWindow) {
    layers_.draw(*this, r, stageToWindow, stageToWindow.apply(area_), now());
}

Stage::~Stage() {
    // The game's timers live in the tree and cancel their calls here, so the tree goes first.
    destroyChildren();
}

void Stage::bubble(DisplayObject* target, const PointerEvent& e) {
    std::vector<DisplayObject*> path;
    for (DisplayObject* o = target; o; o = o->parent()) path.push_back(o);
    // The moves and the release of a gesture also reach what was pressed and its parents,
    // wherever the pointer is now: a list let go of outside the game's picture stops following.
    if (e.action != PointerAction::Press && pressTarget_ && holds(pressTarget_))
        for (DisplayObject* o = pressTarget_; o; o = o->parent())
            if (std::find(path.begin(), path.end(), o) == path.end()) path.push_back(o);
    for (DisplayObject* o : path) o->dispatch(e);
}

bool Stage::holds(const DisplayObject* o) const {
    // The pressed object may have been removed since: it is looked for, never followed.
    std::vector<const DisplayObject*> todo{this};
    while (!todo.empty()) {
        const DisplayObject* d = todo.back();
        todo.pop_back();
        if (d == o) return true;
        for (const auto& c : d->children()) todo.push_back(c.get());
    }
    return false;
}

void Stage::endEvent() { retired_.clear(); }

uint64_t Stage::pictureHash() const {
    PictureHash h;
    h.add(showAll_);
    h.add(area_);
    hashPicture(h);
    return h.value();
}

std::vector<const DisplayObject*> Stage::shownControls() const {
    std::vector<const DisplayObject*> out;
    std::vector<const DisplayObject*> todo{this};
    while (!todo.empty()) {
        const DisplayObject* o = todo.back();
        todo.pop_back();
        if (!o->visible || o->isMask()) continue;
        if ((o->hasListeners(PointerAction::Tap) || o->hasListeners(PointerAction::Press)) &&
            !o->shownStageBounds().empty())
            out.push_back(o);
        for (const auto& c : o->children()) todo.push_back(c.get());
    }
    return out;
}

void Stage::noteAppeared(const std::vector<const DisplayObject*>& shownBefore) {
    double t = now();
    appeared_.erase(std::remove_if(appeared_.begin(), appeared_.end(),
                                   [t](const auto& a) { return t - a.second >= kFreshControlMs; }),
                    appeared_.end());
    for (const DisplayObject* o : shownControls())
        if (std::find(shownBefore.begin(), shownBefore.end(), o) == shownBefore.end()) appeared_.emplace_back(o, t);
}

bool Stage::justAppeared(const DisplayObject* target) const {
    double t = now();
    for (const DisplayObject* o = target; o; o = o->parent())
        for (const auto& a : appeared_)
            if (a.first == o && t - a.second < kFreshControlMs) return true;
    return false;
}

void Stage::pointerDown(Point p) {
    mouse_ = p;
    DisplayObject* target = hitTest(p);
    // A second press before the release (another finger) belongs to the same gesture.
    if (!pressed_) shownAtPress_ = shownControls();
    pressed_ = true;
    if (justAppeared(target)) {
        // The finger is still on its way from the last tap: this press belongs to nothing.
        pressTarget_ = nullptr;
        endEvent();
        return;
    }
    pressTarget_ = target;
    bubble(target ? target : this, {PointerAction::Press, p.x, p.y, target ? target : this, 0});
    endEvent();
}

void Stage::pointerMove(Point p) {
    mouse_ = p;
    DisplayObject* target = hitTest(p);
    bubble(target ? target : this, {PointerAction::Move, p.x, p.y, target ? target : this, 0});
    endEvent();
}

void Stage::pointerUp(Point p, bool tap) {
    mouse_ = p;
    DisplayObject* target = hitTest(p);
    DisplayObject* where = target ? target : this;
    bubble(where, {PointerAction::Release, p.x, p.y, where, 0});
    // A tap is a press and a release on the same object. Objects that the release handlers
    // hid or removed take no tap.
    if (tap && target && pressTarget_ == target && target->isVisibleOnStage())
        bubble(target, {PointerAction::Tap, p.x, p.y, target, 0});
    pressTarget_ = nullptr;
    if (pressed_) noteAppeared(shownAtPress_);
    pressed_ = false;
    shownAtPress_.clear();
    endEvent();
}

void Stage::swipe(Point p, int direction) {
    if (!gestures_) return;
    // A swipe belongs to the swipe area under the finger even where a button lies on top of it,
    // so it goes to the topmost object under the point that listens for swipes (or to what its
    // event reaches by bubbling up from there).
    std::vector<DisplayObject*> under;
    collectHits(p, under);
    // If no object under the point leads to a swipe listener, the topmost one remains the target.
    DisplayObject* target = under.empty() ? nullptr : under.front();
    for (DisplayObject* o : under) {
        bool listens = false;
        for (DisplayObject* a = o; a && !listens; a = a->parent()) listens = a->hasListeners(PointerAction::Swipe);
        if (listens) {
            target = o;
            break;
        }
    }
    bubble(target ? target : this, {PointerAction::Swipe, p.x, p.y, target ? target : this, direction});
    endEvent();
}

void Stage::onFrame(const std::string& key, Callback fn) {
    for (auto& l : frameListeners_)
        if (l.first == key) return;
    frameListeners_.emplace_back(key, std::move(fn));
}

void Stage::offFrame(const std::string& key) {
    frameListeners_.erase(std::remove_if(frameListeners_.begin(), frameListeners_.end(),
                                         [&](auto& l) { return l.first == key; }),
                          frameListeners_.end());
}

bool Stage::hasFrameListener(const std::string& key) const {
    for (auto& l : frameListeners_)
        if (l.first == key) return true;
    return false;
}

bool Stage::needsFrames() const { return !frameListeners_.empty() || !tweens_.empty() || !playing_.empty(); }

void Stage::frameTick() {
    double t = now();
    for (size_t i = 0; i < tweens_.size();) {
        Tween& tw = tweens_[i];
        double k = tw.duration > 0 ? std::clamp((t - tw.start) / tw.duration, 0.0, 1.0) : 1.0;
        // Fast at first, slow at the end: half the time (k = 0.5) already covers 0.75 of the turn.
        double eased = 1 - (1 - k) * (1 - k);  // ease-out
        tw.obj->rotationY = tw.from + (tw.to - tw.from) * eased;
        if (k >= 1) {
            tw.obj->rotationY = tw.to;
            tweens_.erase(tweens_.begin() + static_cast<long>(i));
        } else {
            // Moves on only when nothing was erased, since an erase shifts the next tween into
            // slot i.
            ++i;
        }
    }
    // advance() may start or stop clips, so the loop walks a copy and checks each clip again. One
    // stopped earlier in this tick is skipped, and one started now waits for the next tick.
    std::vector<Clip*> clips(playing_.begin(), playing_.end());
    for (Clip* c : clips)
        if (playing_.count(c)) c->advance();
    auto listeners = frameListeners_;
    for (auto& l : listeners)
        if (hasFrameListener(l.first)) l.second();
    endEvent();
}

uint64_t Stage::delay(double ms, Callback fn) { return at(now() + std::max(0.0, ms), std::move(fn)); }

uint64_t Stage::at(double t, Callback fn) {
    // Ids begin at 1, which lets Timer use 0 for "nothing pending".
    uint64_t id = nextSeq_++;
    scheduled_[id] = {t, id, std::move(fn)};
    return id;
}

void Stage::cancel(uint64_t id) { scheduled_.erase(id); }

double Stage::nextDeadline() const {
    double best = -1;
    for (auto& [id, s] : scheduled_)
        if (best < 0 || s.at < best) best = s.at;
    return best;
}

void Stage::runDue(double t) {
    for (;;) {
        // The search starts afresh after every call, because a call may schedule or cancel others;
        // a new one due by t still runs in this pass. Equal times run in the order they were
        // scheduled.
        auto best = scheduled_.end();
        for (auto it = scheduled_.begin(); it != scheduled_.end(); ++it)
            if (it->second.at <= t && (best == scheduled_.end() || it->second.at < best->second.at ||
                                        (it->second.at == best->second.at && it->second.seq < best->second.seq)))
                best = it;
        if (best == scheduled_.end()) return;
        Callback fn = std::move(best->second.fn);
        // The entry is gone before its function runs, so the function can change the schedule
        // freely.
        scheduled_.erase(best);
        fn();
        endEvent();
    }
}

void Stage::tweenRotationY(DisplayObject& obj, double target, double ms) {
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it)
        if (it->obj == &obj) {
            // An object has at most one tween; the new one takes over from the angle reached so
            // far.
            tweens_.erase(it);
            break;
        }
    // Turn the shorter way round: the difference is brought into (-180, 180].
    double from = obj.rotationY;
    // From 350 to 10 the difference is -340, which becomes 20, so the turn ends at 370. The final
    // angle may thus differ from the target by full turns.
    double diff = std::fmod(target - from, 360.0);
    if (diff > 180) diff -= 360;
    if (diff <= -180) diff += 360;
    tweens_.push_back({&obj, from, from + diff, now(), ms});
}

size_t Stage::runningTimers() const {
    size_t n = 0;
    for (const Timer* t : timers_) n += t->running() ? 1 : 0;
    return n;
}

Timer::Timer(Stage& stage, double intervalMs, int repeatCount)
    : stage_(&stage), interval_(intervalMs), repeat_(repeatCount) {
    stage.remember(*this);
}

Timer::~Timer() {
    // The scheduled call holds a pointer to this timer, so it must be cancelled before the timer
    // goes. The stage must still exist at this point.
    stop();
    stage_->forget(*this);
}

void Timer::start() {
    if (pending_ || (repeat_ > 0 && count_ >= repeat_)) return;
    // Places the grid so that the next tick is one full interval away, even after a stop: with 3
    // ticks done, interval 100 and now 1000, started_ is 700 and the next tick falls at 700 + 4 *
    // 100 = 1100.
    started_ = stage_->now() - count_ * interval_;
    schedule();
}

void Timer::stop() {
    if (pending_) stage_->cancel(pending_);
    pending_ = 0;
}

void Timer::schedule() {
    // Ticks keep to the start's grid, so a late tick does not push the later ones back.
    pending_ = stage_->at(started_ + (count_ + 1) * interval_, [this] {
        pending_ = 0;
        ++count_;
        bool last = repeat_ > 0 && count_ >= repeat_;
        // The next tick is scheduled before onTick runs, so that a stop() inside onTick finds it
        // pending and cancels it.
        if (!last) schedule();
        if (onTick) onTick();
        if (last && onComplete) onComplete();
    });
}

}  // namespace stage
