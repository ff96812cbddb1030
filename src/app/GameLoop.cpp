#include "app/GameLoop.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "app/Png.h"
#include "assets/Art.h"

namespace app {

GameLoop::GameLoop(SDL_Window* window, SDL_Renderer* renderer, SdlRenderer& painter,
                   platform::desktop::DesktopPlatform& device, stage::Stage& stage)
    : window_(window), renderer_(renderer), painter_(painter), device_(device), stage_(stage),
      fling_(stage.stageWidth()) {}

double GameLoop::pixelRatio() const {
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return ww > 0 && pw > 0 ? static_cast<double>(pw) / ww : 1.0;
}

stage::Transform GameLoop::stageToPixels() const {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    return stage::showAll(pw, ph, stage_.stageWidth(), stage_.stageHeight());
}

stage::Point GameLoop::toStage(double windowX, double windowY) const {
    double k = pixelRatio();
    return stageToPixels().invert({windowX * k, windowY * k});
}

stage::Point GameLoop::toWindow(stage::Point p) const {
    stage::Point px = stageToPixels().apply(p);
    double k = pixelRatio();
    return {px.x / k, px.y / k};
}

stage::Rect GameLoop::visibleStage() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    stage::Point a = toStage(0, 0), b = toStage(ww, wh);
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

void GameLoop::handle(const SDL_Event& e) {
    // Mouse events only: SDL makes them from the first finger too, so touch never counts twice.
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_ESCAPE) quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                stage_.markDirty();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT || pressed_) break;
            pressed_ = true;
            {
                stage::Point p = toStage(e.button.x, e.button.y);
                fling_.press(p, device_.nowMs());
                stage_.pointerDown(p);
            }
            break;
        case SDL_MOUSEMOTION:
            // A button-up that never reached the window (it lost the focus mid-drag) ends the
            // gesture at the first move without the button, so no list follows a hovering mouse.
            if (pressed_ && !(e.motion.state & SDL_BUTTON_LMASK)) release(e.motion.x, e.motion.y);
            stage_.pointerMove(toStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) release(e.button.x, e.button.y);
            break;
        default:
            if (e.type == platform::desktop::DesktopPlatform::wakeEventType()) device_.runPosted();
            break;
    }
}

void GameLoop::release(double windowX, double windowY) {
    pressed_ = false;
    stage::Point p = toStage(windowX, windowY);
    // Only swipe areas answer a fling: the button it crossed takes no tap.
    int dir = stage_.gesturesEnabled() ? fling_.release(p, device_.nowMs()) : 0;
    stage_.pointerUp(p, dir == 0);
    if (dir != 0) stage_.swipe(fling_.pressPoint(), dir);
}

namespace {
// Half a second of frames: the software renderer may take a quarter of a second for a
// phone-sized picture, and the countdown bar must still run out with the gong.
constexpr int kMaxCatchUpTicks = 30;
}  // namespace

void GameLoop::step(double now) {
    device_.runPosted();
    stage_.runDue(now);
    device_.closeIdleAudio(now);
    if (stage_.needsFrames()) {
        // Frame ticks keep to a 60 Hz grid of the clock. When drawing is slower than that, the
        // ticks missed since the last one run before the next picture (a few at most), so
        // frame-counted animations such as the countdown bar still end on time. Only ticks missed
        // while an animation ran are caught up.
        double grid = (std::floor(now / stage::Stage::kFrameMs) + 1) * stage::Stage::kFrameMs;
        if (nextFrame_ < 0) {
            nextFrame_ = grid;
        } else if (now >= nextFrame_) {
            // Bounded before the cast: after a long sleep the count of missed ticks is no int.
            double missed = std::floor((now - nextFrame_) / stage::Stage::kFrameMs);
            int due = 1 + static_cast<int>(std::min(missed, static_cast<double>(kMaxCatchUpTicks)));
            for (int i = 0; i < std::min(due, kMaxCatchUpTicks) && stage_.needsFrames(); ++i) {
                stage_.frameTick();
                ++frames_;
            }
            nextFrame_ = grid;
        }
    }
    // Ticks missed while nothing needed frames are not owed: the next animation starts afresh
    // on the grid instead of catching up the pause before it.
    if (!stage_.needsFrames()) nextFrame_ = -1;
    if (stage_.dirty()) draw();
}

bool GameLoop::run(double untilMs) {
    for (;;) {
        SDL_Event e;
        while (!quit_ && SDL_PollEvent(&e)) handle(e);
        if (quit_) return false;
        double now = device_.nowMs();
        step(now);
        now = device_.nowMs();
        if (untilMs >= 0 && now >= untilMs) return true;
        double wake = -1;
        auto consider = [&wake](double t) {
            if (t >= 0 && (wake < 0 || t < wake)) wake = t;
        };
        consider(stage_.nextDeadline());
        consider(device_.audioIdleAt());
        if (stage_.needsFrames()) consider(nextFrame_);
        consider(untilMs);
        int got;
        if (wake < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            double ms = std::ceil(wake - now);
            got = ms <= 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(std::min(ms, 1e9)));
        }
        if (got) handle(e);
    }
}

void GameLoop::draw() {
    render();
    SDL_RenderPresent(renderer_);
}

namespace {

// A border band of the window, shaded as the screens' sky: the sky's own gradient over its own
// rows (so each row has the very colour that the sky has beside it), flat beyond its ends.
void fillSkyBand(SdlRenderer& painter, stage::Rect band, stage::Rect sky) {
    if (band.empty()) return;
    stage::Color top = assets::palette::kSkyTop, bottom = assets::palette::kSkyBottom;
    double x0 = band.x, x1 = band.x + band.w, y0 = sky.y, y1 = sky.y + sky.h;
    double end = std::max(band.y + band.h, y1);
    painter.pushClip(band);
    painter.fillPolygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, top, bottom);
    painter.fillPolygon({{x0, y1}, {x1, y1}, {x1, end}, {x0, end}}, bottom, bottom);
    painter.popClip();
}

}  // namespace

void drawStage(SDL_Renderer* renderer, SdlRenderer& painter, stage::Stage& s) {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    stage::Transform t = stage::showAll(pw, ph, s.stageWidth(), s.stageHeight());
    // The stage draws nothing outside its area; the borders around the stage carry the screens'
    // sky on, row for row, so that no seam shows at its edges (a wider area draws over them).
    stage::Color top = assets::palette::kSkyTop;
    SDL_SetRenderDrawColor(renderer, top.r, top.g, top.b, 255);
    SDL_RenderClear(renderer);
    painter.beginFrame();
    stage::Rect sky = t.apply(assets::kSkyBackdrop);
    stage::Rect a = t.apply(stage::Rect{0, 0, s.stageWidth(), s.stageHeight()});
    double W = pw, H = ph;
    double ay0 = std::clamp(a.y, 0.0, H), ay1 = std::clamp(a.y + a.h, 0.0, H);
    double ax0 = std::clamp(a.x, 0.0, W), ax1 = std::clamp(a.x + a.w, 0.0, W);
    fillSkyBand(painter, {0, 0, W, ay0}, sky);
    fillSkyBand(painter, {0, ay1, W, H - ay1}, sky);
    fillSkyBand(painter, {0, ay0, ax0, ay1 - ay0}, sky);
    fillSkyBand(painter, {ax1, ay0, W - ax1, ay1 - ay0}, sky);
    s.drawPicture(painter, t);
    painter.endFrame();
    s.markDrawn();
}

void GameLoop::render() {
    drawStage(renderer_, painter_, stage_);
    ++draws_;
}

std::string GameLoop::saveScreenshot(const std::string& path) {
    render();
    int pw = 0, ph = 0;
    // SDL keeps its last error, which may be an old one that has nothing to do with this.
    SDL_ClearError();
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0)
        return std::string("the window has no picture to save: ") + SDL_GetError();
    std::vector<uint8_t> px(static_cast<size_t>(pw) * static_cast<size_t>(ph) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), pw * 4) != 0)
        return std::string("the picture cannot be read back: ") + SDL_GetError();
    SDL_RenderPresent(renderer_);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return writePng(path, px.data(), pw, ph, pw * 4);
}

}  // namespace app
