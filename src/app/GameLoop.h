#pragma once

#include <SDL.h>

#include <string>

#include "app/Fling.h"
#include "app/SdlRenderer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "stage/Stage.h"

namespace app {

// Draws one picture of the stage as the window shows it: show-all, with the backdrop's colours in
// the borders under whatever the stage draws there.
void drawStage(SDL_Renderer* renderer, SdlRenderer& painter, stage::Stage& s);

// The game's event loop on SDL: events, timers and frame ticks on one thread, against real time.
// It sleeps until the next event, timer, (only while the stage needs them) 60 Hz frame, or the
// moment the audio device falls idle and is closed.
class GameLoop {
public:
    GameLoop(SDL_Window* window, SDL_Renderer* renderer, SdlRenderer& painter,
             platform::desktop::DesktopPlatform& device, stage::Stage& stage);

    // Runs until the window closes (false) or, when `untilMs` >= 0, until the clock reaches it (true).
    bool run(double untilMs = -1);
    void handle(const SDL_Event& e);
    // Draws the stage now, whether or not anything changed.
    void draw();
    // Draws the stage and saves it as a PNG file; returns what failed, or an empty string.
    std::string saveScreenshot(const std::string& path);

    // Window pixels (as mouse events give them) to stage units and back.
    stage::Point toStage(double windowX, double windowY) const;
    stage::Point toWindow(stage::Point p) const;
    // The part of the stage's plane that the window shows, in stage units.
    stage::Rect visibleStage() const;
    bool quitting() const { return quit_; }
    Uint32 windowId() const { return SDL_GetWindowID(window_); }
    long framesTicked() const { return frames_; }
    long draws() const { return draws_; }

private:
    void step(double now);
    void release(double windowX, double windowY);
    void render();
    stage::Transform stageToPixels() const;
    double pixelRatio() const;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SdlRenderer& painter_;
    platform::desktop::DesktopPlatform& device_;
    stage::Stage& stage_;
    FlingDetector fling_;
    bool pressed_ = false;
    bool quit_ = false;
    double nextFrame_ = -1;
    long frames_ = 0, draws_ = 0;
};

}  // namespace app
