#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <thread>

#include "app/GameLoop.h"
#include "app/SdlRenderer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace {

// No display and no sound card, wherever the tests run.
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

stage::Color pixel(SDL_Surface* s, int x, int y) {
    Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    stage::Color c;
    SDL_GetRGBA(v, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool same(stage::Color a, stage::Color b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// A software renderer on a plain surface: the pixels can be read directly.
class DesktopRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
        r = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(r, nullptr);
        fonts = std::make_unique<app::FontCache>(BLURT_FONT, BLURT_FONT_BOLD);
        painter = std::make_unique<app::SdlRenderer>(r, *fonts);
        clear();
    }
    void TearDown() override {
        painter.reset();
        fonts.reset();
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(surface);
        TTF_Quit();
    }
    void clear() {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    int inkIn(SDL_Rect box) {
        int n = 0;
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x)
                if (pixel(surface, x, y).r > 128) ++n;
        return n;
    }
    SDL_Surface* surface = nullptr;
    SDL_Renderer* r = nullptr;
    std::unique_ptr<app::FontCache> fonts;
    std::unique_ptr<app::SdlRenderer> painter;
};

}  // namespace

TEST_F(DesktopRenderer, PolygonsAreShadedTopToBottomAndClipped) {
    stage::Color red = stage::rgb(0xff0000), blue = stage::rgb(0x0000ff);
    painter->beginFrame();
    painter->fillPolygon({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, red, blue);
    EXPECT_TRUE(same(pixel(surface, 100, 1), red, 6));
    EXPECT_TRUE(same(pixel(surface, 100, 198), blue, 6));
    stage::Color mid = pixel(surface, 100, 100);
    EXPECT_NEAR(mid.r, 128, 10);
    EXPECT_NEAR(mid.b, 128, 10);

    clear();
    stage::Color green = stage::rgb(0x00ff00);
    painter->pushClip({50, 50, 50, 50});
    painter->pushClip({75, 0, 200, 200});  // nested: the intersection holds
    painter->fillPolygon({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, green, green);
    painter->popClip();
    EXPECT_TRUE(same(pixel(surface, 80, 60), green));
    EXPECT_TRUE(same(pixel(surface, 60, 60), stage::rgb(0)));
    EXPECT_TRUE(same(pixel(surface, 120, 60), stage::rgb(0)));
    painter->popClip();
    // An empty clip hides everything (SDL alone would take it for none).
    painter->pushClip({10, 10, 0, 0});
    painter->fillPolygon({{0, 0}, {200, 0}, {200, 200}, {0, 200}}, green, green);
    painter->popClip();
    EXPECT_TRUE(same(pixel(surface, 150, 150), stage::rgb(0)));
    // A concave shape leaves its notch empty.
    clear();
    painter->fillPolygon({{0, 0}, {200, 0}, {200, 60}, {60, 60}, {60, 200}, {0, 200}}, green, green);
    EXPECT_TRUE(same(pixel(surface, 150, 150), stage::rgb(0)));
    EXPECT_TRUE(same(pixel(surface, 30, 150), green));
    painter->endFrame();
}

TEST_F(DesktopRenderer, TextIsAlignedCachedAndMirrored) {
    stage::TextStyle st;
    st.size = 40;
    st.minSize = 10;
    st.color = stage::rgb(0xffffff);
    st.align = stage::Align::Left;
    painter->beginFrame();
    painter->drawText("Hi", {0, 0, 200, 100}, st, 1.0, false, 1.0);
    EXPECT_GT(inkIn({0, 0, 100, 100}), 50);
    EXPECT_EQ(inkIn({100, 0, 100, 100}), 0);
    // Mirrored, the left-aligned text turns up on the right.
    clear();
    painter->drawText("Hi", {0, 0, 200, 100}, st, 1.0, true, 1.0);
    EXPECT_EQ(inkIn({0, 0, 100, 100}), 0);
    EXPECT_GT(inkIn({100, 0, 100, 100}), 50);
    EXPECT_EQ(painter->cachedTexts(), 1u);
    // A long text wraps and shrinks into a small box; the ink stays inside it.
    clear();
    st.align = stage::Align::Center;
    painter->drawText("Name three things that are round", {20, 20, 100, 60}, st, 1.0, false, 1.0);
    int inside = inkIn({20, 20, 100, 60});
    EXPECT_GT(inside, 50);
    EXPECT_EQ(inkIn({0, 0, 200, 200}), inside);
    // Text drawn at half scale is drawn smaller: the stage's sizes are in stage units.
    clear();
    painter->drawText("Hi", {0, 0, 200, 100}, st, 1.0, false, 1.0);
    int full = inkIn({0, 0, 200, 200});
    clear();
    painter->drawText("Hi", {0, 0, 100, 50}, st, 0.5, false, 1.0);
    int half = inkIn({0, 0, 200, 200});
    EXPECT_NEAR(static_cast<double>(half) / full, 0.25, 0.1);
    painter->endFrame();
}

namespace {

// A hidden window on the offscreen driver, a stage with a full background, and the loop.
class DesktopLoop : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        window = SDL_CreateWindow("t", 0, 0, 270, 585, 0);  // a tall phone, a quarter of 1080x2340
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        fonts = std::make_unique<app::FontCache>(BLURT_FONT, BLURT_FONT_BOLD);
        painter = std::make_unique<app::SdlRenderer>(renderer, *fonts);
        platform::desktop::DesktopOptions o;
        o.width = 270;
        o.height = 585;
        device = std::make_unique<platform::desktop::DesktopPlatform>(o);
        stage = std::make_unique<stage::Stage>(1080, 1920, [this] { return device->nowMs(); });
        stage->setShowAll(true);
        auto& fon = stage->add<stage::Shape>("fon");
        fon.rect({0, 0, 1080, 1920}, stage::rgb(0xffffff));
        // Something drawn above the stage, where only a tall screen shows it.
        auto& above = stage->add<stage::Shape>("above");
        above.rect({0, -200, 1080, 100}, stage::rgb(0x00ff00));
        loop = std::make_unique<app::GameLoop>(window, renderer, *painter, *device, *stage);
    }
    void TearDown() override {
        loop.reset();
        stage.reset();
        device.reset();
        painter.reset();
        fonts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
    void pushButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    void pushMotion(int x, int y, Uint32 buttons = SDL_BUTTON_LMASK) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = buttons;
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    double now() { return device->nowMs(); }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::FontCache> fonts;
    std::unique_ptr<app::SdlRenderer> painter;
    std::unique_ptr<platform::desktop::DesktopPlatform> device;
    std::unique_ptr<stage::Stage> stage;
    std::unique_ptr<app::GameLoop> loop;
};

}  // namespace

TEST_F(DesktopLoop, ShowAllCentresTheStageAndDrawsOnlyItsArea) {
    // 270x585 shows the stage 270 wide and 480 high, centred: 52.5 pixels above and below.
    stage::Point p = loop->toStage(135, 52.5);
    EXPECT_NEAR(p.x, 540, 1e-9);
    EXPECT_NEAR(p.y, 0, 1e-9);
    stage::Point q = loop->toStage(0, 585);
    EXPECT_NEAR(q.y, 2130, 1e-9);
    stage::Point w = loop->toWindow({1080, 1920});
    EXPECT_NEAR(w.x, 270, 1e-9);
    EXPECT_NEAR(w.y, 532.5, 1e-9);

    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 270, 585, 32, SDL_PIXELFORMAT_ARGB8888);
    auto read = [&] {
        loop->draw();
        ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch), 0);
    };
    read();
    EXPECT_TRUE(same(pixel(shot, 135, 300), stage::rgb(0xffffff)));  // the stage
    // Above the stage the border carries on the screens' sky (its backdrop reaches 400 units
    // past the stage): the art placed there is not drawn.
    stage::Rect sky{0, 52.5 - 100, 0, 680};
    auto skyAt = [&](double y) {
        double t = (y + 0.5 - sky.y) / sky.h;
        stage::Color a = stage::rgb(0x2b1055), b = stage::rgb(0x7597de);
        return stage::Color{static_cast<unsigned char>(a.r + (b.r - a.r) * t),
                            static_cast<unsigned char>(a.g + (b.g - a.g) * t),
                            static_cast<unsigned char>(a.b + (b.b - a.b) * t), 255};
    };
    EXPECT_TRUE(same(pixel(shot, 135, 10), skyAt(10)));
    EXPECT_TRUE(same(pixel(shot, 135, 580), skyAt(580)));

    // A layout that places controls beyond the stage widens its area.
    stage->setArea({0, -240, 1080, 2400});
    read();
    EXPECT_TRUE(same(pixel(shot, 135, 10), stage::rgb(0x00ff00)));
    EXPECT_TRUE(same(pixel(shot, 135, 580), skyAt(580)));
    SDL_FreeSurface(shot);
}

TEST_F(DesktopLoop, TicksFramesOnlyWhileNeededAndRunsTimersOnTime) {
    loop->run(now() + 50);
    long drawsAtRest = loop->draws();
    loop->run(now() + 200);
    EXPECT_EQ(loop->framesTicked(), 0);
    EXPECT_EQ(loop->draws(), drawsAtRest) << "an idle stage was drawn again";

    int ticks = 0;
    stage->onFrame("count", [&] { ++ticks; });
    loop->run(now() + 500);
    EXPECT_GE(ticks, 15);  // 30 at 60 Hz; a loaded machine may drop some
    EXPECT_LE(ticks, 31);
    stage->offFrame("count");
    int before = ticks;
    loop->run(now() + 200);
    EXPECT_EQ(ticks, before);

    double firedAt = -1, asked = now();
    stage->delay(120, [&] { firedAt = now(); });
    loop->run(now() + 300);
    ASSERT_GE(firedAt, 0);
    EXPECT_GE(firedAt - asked, 120);
    EXPECT_LT(firedAt - asked, 180);
}

TEST_F(DesktopLoop, AnAnimationStartedAfterAPauseRunsItsFullLength) {
    // A frame-counted clip that stops on its last frame, as the countdown bar does.
    auto& clip = stage->add<stage::Clip>("bar", 30);
    double startedAt = -1, endedAt = -1;
    clip.setFrameScript(30, [&] {
        clip.stop();
        endedAt = now();
    });
    // A short animation ends, the game rests, then a press starts the clip: the pause before it
    // must not be caught up as missed frames.
    stage->child("fon")->on(stage::PointerAction::Press, "start", [&](const stage::PointerEvent&) {
        startedAt = now();
        clip.gotoAndPlay(2);
    });
    for (int pause : {250, 400, 700}) {
        startedAt = endedAt = -1;
        clip.gotoAndPlay(25);
        std::thread tapper([this, pause] {
            SDL_Delay(static_cast<Uint32>(pause));
            pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
            pushButton(SDL_MOUSEBUTTONUP, 135, 292);
        });
        loop->run(now() + pause + 900);
        tapper.join();
        ASSERT_GE(startedAt, 0);
        ASSERT_GE(endedAt, 0) << "after a pause of " << pause << " ms";
        // 28 frames at 60 Hz: 467 ms, give or take a frame.
        EXPECT_NEAR(endedAt - startedAt, 28 * stage::Stage::kFrameMs, 40) << "after a pause of " << pause << " ms";
    }
}

TEST_F(DesktopLoop, DrawsOnlyWhenThePictureChanged) {
    auto& box = stage->add<stage::Shape>("box");
    box.rect({100, 100, 200, 200}, stage::rgb(0xff0000));
    loop->run(now() + 50);
    long drawn = loop->draws();
    // A held pointer that does not move: its follower runs every frame and moves nothing, and
    // hovering over the stage changes nothing either.
    double followY = 100;
    stage->onFrame("follow", [&] { box.y = followY; });
    pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
    pushMotion(140, 300);
    loop->run(now() + 300);
    EXPECT_GT(loop->framesTicked(), 5);
    EXPECT_EQ(loop->draws(), drawn + 1) << "frames that moved nothing were drawn";  // the first: box.y 0 -> 100
    drawn = loop->draws();
    // Moving it draws again; so does a change of text or of colour.
    followY = 150;
    loop->run(now() + 50);
    EXPECT_EQ(loop->draws(), drawn + 1);
    stage->offFrame("follow");
    auto& label = stage->add<stage::TextField>("label", stage::Rect{0, 0, 400, 100}, stage::TextStyle{});
    label.setText("a");
    loop->run(now() + 30);
    drawn = loop->draws();
    label.setText("b");
    loop->run(now() + 30);
    EXPECT_EQ(loop->draws(), drawn + 1);
    box.clear();
    box.rect({100, 100, 200, 200}, stage::rgb(0x0000ff));
    loop->run(now() + 30);
    EXPECT_EQ(loop->draws(), drawn + 2);
    pushButton(SDL_MOUSEBUTTONUP, 140, 300);
    loop->run(now() + 30);
    EXPECT_EQ(loop->draws(), drawn + 2);
}

TEST_F(DesktopLoop, MouseInputReachesTheStageOnceAndFlingsSwipe) {
    std::vector<std::string> seen;
    auto& fon = *stage->child("fon");
    for (auto a : {stage::PointerAction::Press, stage::PointerAction::Release, stage::PointerAction::Tap,
                   stage::PointerAction::Swipe})
        fon.on(a, "t", [&seen](const stage::PointerEvent& e) {
            const char* n[] = {"press", "release", "move", "tap", "swipe"};
            seen.push_back(std::string(n[static_cast<int>(e.action)]) +
                           (e.action == stage::PointerAction::Swipe ? std::to_string(e.direction) : ""));
        });
    pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
    pushButton(SDL_MOUSEBUTTONUP, 135, 292);
    loop->run(now());
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "tap"}));
    EXPECT_NEAR(stage->mouse().x, 540, 4);
    EXPECT_NEAR(stage->mouse().y, 960, 4);

    // Swipes count only once gestures are on.
    stage->enableGestures();
    for (int dir : {-1, 1}) {
        seen.clear();
        pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
        pushMotion(135 + dir * 30, 292);
        pushButton(SDL_MOUSEBUTTONUP, 135 + dir * 60, 295);  // 240 units in no time
        loop->run(now());
        // A fling turns a page; it presses no button on its way.
        EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "swipe" + std::to_string(dir)}));
    }
    // A slow, short drag is no swipe: it stays a tap.
    seen.clear();
    pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
    loop->run(now() + 450);
    pushButton(SDL_MOUSEBUTTONUP, 195, 292);
    loop->run(now());
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "tap"}));
    // A slow drag across a third of the stage is a swipe, however long it takes.
    seen.clear();
    pushButton(SDL_MOUSEBUTTONDOWN, 180, 292);
    loop->run(now() + 700);
    pushButton(SDL_MOUSEBUTTONUP, 80, 300);
    loop->run(now());
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "swipe-1"}));
    // A button-up that the window never got: the first move without the button ends the gesture.
    seen.clear();
    pushButton(SDL_MOUSEBUTTONDOWN, 135, 292);
    pushMotion(136, 292);
    pushMotion(137, 292, 0);
    pushButton(SDL_MOUSEBUTTONUP, 137, 292);
    loop->run(now());
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "tap"}));
}

TEST_F(DesktopLoop, AFetchAnswerWakesTheSleepingLoop) {
    double answeredAt = -1;
    bool failed = false;
    device->httpGet("not-an-address", [&](const platform::HttpAnswer& a) {
        answeredAt = now();
        failed = !a.ok;
    });
    EXPECT_LT(answeredAt, 0) << "answered inside the call";
    double t0 = now();
    loop->run(t0 + 1000);  // nothing else is due: only the answer's wake-up gets it going early
    EXPECT_TRUE(failed);
    ASSERT_GE(answeredAt, 0);
    EXPECT_LT(answeredAt - t0, 300);
}

TEST(DesktopSound, PlaysOverlapAndTheDeviceRestsWhenIdle) {
    {
        platform::desktop::DesktopPlatform device({});  // the dummy audio driver in tests
        ASSERT_TRUE(device.initSound());
        for (int i = 0; i < 20; ++i) device.playSound(platform::Sound::Tick);  // more than the 16 channels
        device.playSound(platform::Sound::Gong);
        EXPECT_EQ(Mix_Playing(-1), 21);
        // The device stays open while the gong sounds and a while after, then closes with the
        // whole audio subsystem, so no audio thread runs at rest; the next play opens it again.
        double idle = device.audioIdleAt();
        EXPECT_GT(idle, device.nowMs() + 2800);
        device.closeIdleAudio(idle - 1);
        EXPECT_TRUE(device.audioOpen());
        device.closeIdleAudio(idle);
        EXPECT_FALSE(device.audioOpen());
        EXPECT_EQ(device.audioIdleAt(), -1);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        device.playSound(platform::Sound::Tick);
        EXPECT_TRUE(device.audioOpen());
        EXPECT_EQ(Mix_Playing(-1), 1);
        // Asked to get ready ahead of a countdown, a resting device opens at once and stays
        // open long enough for the first tick.
        device.closeIdleAudio(device.audioIdleAt());
        ASSERT_FALSE(device.audioOpen());
        device.prepareSounds();
        EXPECT_TRUE(device.audioOpen());
        EXPECT_GE(device.audioIdleAt(), device.nowMs() + 7000);
    }
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    SDL_Quit();
}
