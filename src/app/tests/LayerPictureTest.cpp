// Every screen, reached as a player reaches it and drawn frame by frame as the window draws it,
// looks the same when still parts are kept as layers as when every frame is drawn whole.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/SdlRenderer.h"
#include "app/TextLayout.h"
#include "script/ScreenList.h"
#include "script/ScriptRunner.h"
#include "stage/Stage.h"

namespace {

const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

using script::Screen;

std::vector<Screen> readScreens() {
    std::ifstream in(BLURT_SOURCE_DIR "/tools/fitcheck-screens.txt");
    return script::readScreens(in);
}

// An offscreen picture with a software renderer, as the headless window has.
struct Canvas {
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Canvas(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~Canvas() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x]; }
};

struct Difference {
    int largest = 0;  // the largest difference of a channel from the same pixel
    long strong = 0;  // pixels that no filtering of their neighbourhood explains
};

// A pixel of `a` passes where each of its channels lies within what the pixels around the same
// place in `b` span: a layer's picture filtered at its edges, or squeezed by a turn (its edges
// then move by up to a pixel), passes; a wrong colour, blend or place does not.
Difference compare(const Canvas& a, const Canvas& b) {
    Difference d;
    const int w = a.surface->w, h = a.surface->h, slack = 8;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Uint32 p = a.at(x, y);
            bool explained = true;
            for (int shift = 0; shift < 24; shift += 8) {
                int v = static_cast<int>((p >> shift) & 0xff), lo = 255, hi = 0;
                for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
                    for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
                        int q = static_cast<int>((b.at(xx, yy) >> shift) & 0xff);
                        lo = std::min(lo, q);
                        hi = std::max(hi, q);
                    }
                d.largest = std::max(d.largest, std::abs(v - static_cast<int>((b.at(x, y) >> shift) & 0xff)));
                if (v < lo - slack || v > hi + slack) explained = false;
            }
            if (!explained) ++d.strong;
        }
    return d;
}

class LayerPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

}  // namespace

TEST_F(LayerPicture, EveryScreenLooksAsWhenDrawnWhole) {
    std::vector<Screen> screens = readScreens();
    ASSERT_GE(screens.size(), 10u);
    shell::Settings settings = shell::Settings::fromBuild();
    app::FontCache fonts(settings.fontPath, BLURT_FONT_BOLD);
    ASSERT_NE(fonts.get(40, false), nullptr);
    // A regular and a tall phone, each at a third of its size.
    const struct {
        const char* lang;
        int deviceH, w, h;
    } cases[] = {{"en-US", 1920, 360, 640}, {"de-DE", 2340, 360, 780}};
    long composited = 0;
    for (const Screen& sc : screens)
        for (const auto& c : cases) {
            SCOPED_TRACE(sc.name + " " + c.lang + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
            std::ostringstream out;
            script::ScriptRunner runner(out);
            int n = 0;
            runner.runLine("device width=1080 height=" + std::to_string(c.deviceH) + " langs=" + c.lang +
                               " date=2025-05-01T12:00",
                           ++n);
            runner.runLine("start", ++n);
            stage::Stage& s = runner.launch()->stage();
            Canvas kept(c.w, c.h), whole(c.w, c.h);
            app::SdlRenderer layered(kept.renderer, fonts, true), direct(whole.renderer, fonts, false);
            ASSERT_TRUE(layered.keepsLayers());
            auto frame = [&] {
                if (s.dirty()) app::drawStage(kept.renderer, layered, s);
            };
            frame();
            // Frame by frame, as the window draws while the game plays.
            for (const std::string& step : sc.steps) {
                if (step.rfind("wait ", 0) == 0) {
                    double& clock = runner.device().clock;
                    for (double end = clock + std::stod(step.substr(5)); clock < end;) {
                        runner.wait(std::min(end - clock, stage::Stage::kFrameMs));
                        frame();
                    }
                } else {
                    runner.runLine(step, ++n);
                    frame();
                }
            }
            ASSERT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
            composited += s.layers().composited();
            app::drawStage(whole.renderer, direct, s);
            Difference d = compare(kept, whole);
            EXPECT_LE(d.strong, c.w * c.h / 2000) << "largest difference " << d.largest;
            if (const char* dir = std::getenv("LAYER_DIFF_DIR")) {
                SDL_SaveBMP(kept.surface, (std::string(dir) + "/" + sc.name + "-" + c.lang + "-kept.bmp").c_str());
                SDL_SaveBMP(whole.surface, (std::string(dir) + "/" + sc.name + "-" + c.lang + "-whole.bmp").c_str());
            }
        }
    EXPECT_GT(composited, 0) << "no screen was drawn from layers";
}

TEST_F(LayerPicture, BordersCarryTheSkyOnAndTheStageStaysInside) {
    // The round screen, whose bubbles reach past the stage's sides, in a wide window.
    std::ostringstream out;
    script::ScriptRunner runner(out);
    int n = 0;
    for (const char* line : {"device width=1080 height=1920 langs=en-US date=2025-05-01T12:00", "start", "wait 300",
                             "tap butOkStat2", "wait 300", "swipe -1", "wait 600", "swipe -1", "wait 600", "tap butExit",
                             "wait 300", "tap butExit2", "wait 300", "tap butOkCat5", "wait 300", "tap butOkCat6",
                             "wait 300"})
        runner.runLine(line, ++n);
    ASSERT_EQ(out.str().find("\"error\""), std::string::npos) << out.str();
    shell::Settings settings = shell::Settings::fromBuild();
    app::FontCache fonts(settings.fontPath, BLURT_FONT_BOLD);
    Canvas wide(1280, 720);  // the stage is 405 pixels wide, from x 437.5
    app::SdlRenderer painter(wide.renderer, fonts);
    app::drawStage(wide.renderer, painter, runner.launch()->stage());
    auto channelsApart = [](Uint32 p, Uint32 q) {
        int most = 0;
        for (int shift = 0; shift < 24; shift += 8)
            most = std::max(most, std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff)));
        return most;
    };
    // Rows where the stage's edge shows plain sky: the border beside it has the same colour.
    for (int y : {4, 360, 712}) {
        EXPECT_LE(channelsApart(wide.at(436, y), wide.at(438, y)), 1) << "row " << y;
        EXPECT_LE(channelsApart(wide.at(1283 - 440, y), wide.at(1280 - 436, y)), 1) << "row " << y;
    }
    // A bubble crosses the stage's left edge at this row; the border beside it stays plain.
    for (int x = 0; x < 437; ++x) ASSERT_EQ(wide.at(x, 101), wide.at(0, 101)) << "x " << x;
}
