// The desktop game: an SDL2 window showing the stage, driven by real time and real input.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppScript.h"
#include "app/GameLoop.h"
#include "app/Options.h"
#include "app/SdlRenderer.h"
#include "app/TextLayout.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/Launch.h"
#include "shell/Settings.h"
#include "text/Excerpt.h"

#ifndef BLURT_FONT_BOLD
#define BLURT_FONT_BOLD ""
#endif

namespace {

// Goes by the driver in use, which is null until SDL's video is started, so the answer means
// something only after SDL_Init.
bool headless() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

// Without --size, the window opens as the largest phone that the display's usable area holds.
app::WindowSize windowSize(const app::AppOptions& opt) {
    // One positive side alone is not enough: 400 by 0 falls through to the display's area.
    if (opt.width > 0 && opt.height > 0) return {opt.width, opt.height};
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) area = {};
    return app::fitWindow(area.w, area.h);
}

int play(app::AppOptions opt) {
    app::WindowSize size = windowSize(opt);
    opt.width = size.width;
    opt.height = size.height;
    // Resizable: show-all scaling and the input mapping follow any shape the window takes.
    SDL_Window* window = SDL_CreateWindow("Blurt", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opt.width,
                                          opt.height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) {
        std::fprintf(stderr, "blurt: no window: %s\n", SDL_GetError());
        return 1;
    }
    // A headless driver goes straight to the software renderer; elsewhere that is the fallback
    // when a renderer in step with the display's refresh cannot be made.
    SDL_Renderer* renderer = headless() ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "blurt: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    int code = 0;
    {
        // What this block declares is destroyed in reverse order at its end: the loop before the
        // painter, the painter before the fonts it refers to. The painter's cached textures belong
        // to the renderer, so the block must close before SDL_DestroyRenderer.
        shell::Settings settings = shell::Settings::fromBuild();
        app::FontCache fonts(settings.fontPath, BLURT_FONT_BOLD);
        // Opens one size early so that a missing font is told at once; the game goes on without
        // it.
        if (!fonts.get(40, false))
            std::fprintf(stderr, "blurt: cannot open the font %s: %s\n", settings.fontPath.c_str(), TTF_GetError());
        app::SdlRenderer painter(renderer, fonts);

        platform::desktop::DesktopOptions dopt;
        dopt.width = opt.width;
        dopt.height = opt.height;
        dopt.languages = opt.languages;
        dopt.date = opt.date;
        platform::desktop::DesktopPlatform device(dopt);

        shell::Launch launch(device, settings);
        launch.start();
        app::GameLoop loop(window, renderer, painter, device, launch.stage());

        bool open = true;
        if (!opt.script.empty()) {
            // Opening a stream need not set errno, so an old value is cleared lest it be told as
            // the cause; if it is still 0 afterwards, a general wording is used.
            errno = 0;
            std::ifstream in(opt.script);
            if (!in) {
                int e = errno;
                std::fprintf(stderr, "blurt: cannot read the script \"%s\": %s\n", text::excerpt(opt.script).c_str(),
                             e ? std::strerror(e) : "it does not open");
                code = 1;
            } else {
                app::AppScript script(loop, launch);
                // A failed script only sets the exit code: the screenshot and the window still
                // follow unless the loop is quitting.
                if (!script.run(in, std::cerr, opt.script)) code = 1;
                open = !loop.quitting();
            }
        }
        if (open && !opt.screenshot.empty()) {
            // Without a script, the first screen is given a moment to come up.
            loop.run(launch.stage().now() + (opt.script.empty() ? 500 : 0));
            // An empty string means the picture was written; otherwise it holds the reason.
            std::string failed = loop.saveScreenshot(opt.screenshot);
            if (!failed.empty()) {
                std::fprintf(stderr, "blurt: could not write the screenshot \"%s\": %s\n",
                             text::excerpt(opt.screenshot).c_str(), failed.c_str());
                code = 1;
            }
        }
        if (open && !opt.quit) loop.run();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    app::AppOptions opt;
    std::string problem = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc), opt);
    if (!problem.empty()) {
        std::fprintf(stderr, "blurt: %s\n", problem.c_str());
        // A bad value is told in its one line; an unknown argument also shows what there is.
        if (problem.rfind("unknown argument", 0) == 0) std::fputs(app::kUsage, stderr);
        // 2 marks a bad command line, 1 a failure while starting or running.
        return 2;
    }
    // SDL reads this hint when a texture is made, so it is set before any exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "blurt: SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "blurt: SDL_ttf: %s\n", TTF_GetError());
        SDL_Quit();
        return 1;
    }
    int code = play(opt);
    // By now play() has destroyed its font cache, whose destructor calls TTF_CloseFont and so
    // needs SDL_ttf still running.
    TTF_Quit();
    SDL_Quit();
    return code;
}
