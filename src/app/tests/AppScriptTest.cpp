// The window's --script and its screenshot: what they refuse and how they say it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/AppScript.h"
#include "app/GameLoop.h"
#include "app/Png.h"
#include "app/SdlRenderer.h"
#include "platform/desktop/DesktopPlatform.h"
#include "shell/Launch.h"

namespace {

// Runs while the program's globals are set up, before a test calls SDL_Init, which reads these
// variables to choose its drivers. The last argument 1 replaces values already set outside.
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

// The game in a hidden window, offline, as main() builds it.
class WindowScript : public ::testing::Test {
protected:
    // Builds from the bottom up, since later objects are handed earlier ones: the painter gets the
    // fonts, the loop the painter and device, the script the loop and launch.
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        ASSERT_EQ(TTF_Init(), 0);
        window = SDL_CreateWindow("t", 0, 0, 270, 480, 0);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        fonts = std::make_unique<app::FontCache>(BLURT_FONT, BLURT_FONT_BOLD);
        painter = std::make_unique<app::SdlRenderer>(renderer, *fonts);
        platform::desktop::DesktopOptions o;
        o.width = 270;
        o.height = 480;
        o.languages = {"en-US"};
        device = std::make_unique<platform::desktop::DesktopPlatform>(o);
        shell::Settings settings = shell::Settings::fromBuild();
        settings.server.clear();
        launch = std::make_unique<shell::Launch>(*device, settings);
        launch->start();
        loop = std::make_unique<app::GameLoop>(window, renderer, *painter, *device, launch->stage());
        script = std::make_unique<app::AppScript>(*loop, *launch);
    }
    // Released by hand in reverse order: left to the fixture's destructor, the objects would go
    // only after TearDown, when the renderer is destroyed and SDL has quit.
    void TearDown() override {
        script.reset();
        loop.reset();
        launch.reset();
        device.reset();
        painter.reset();
        fonts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        TTF_Quit();
        SDL_Quit();
    }
    // Runs `lines`; returns what it told, and whether it ran to the end.
    std::pair<bool, std::string> run(std::istream& in) {
        std::ostringstream err;
        bool ok = script->run(in, err, "s.blurt");
        return {ok, err.str()};
    }
    std::pair<bool, std::string> run(const std::string& lines) {
        std::istringstream in(lines);
        return run(in);
    }

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<app::FontCache> fonts;
    std::unique_ptr<app::SdlRenderer> painter;
    std::unique_ptr<platform::desktop::DesktopPlatform> device;
    std::unique_ptr<shell::Launch> launch;
    std::unique_ptr<app::GameLoop> loop;
    std::unique_ptr<app::AppScript> script;
};

}  // namespace

TEST_F(WindowScript, RefusesBadNumbersAndEchoesTheLineEscapedAndCut) {
    using R = std::pair<bool, std::string>;
    auto bad = [](int n, const std::string& line) {
        return R{false, "script line " + std::to_string(n) + ": cannot read: " + line + "\n"};
    };
    const char* numbers[] = {"wait nan",      "wait inf",        "wait -1",     "wait 1e300", "wait 86400001",
                             "tap 1e300 100", "tap 100 nan",     "press inf 0", "move 0 -2e6", "release 1e7 1",
                             "swipe nan",     "swipe 1e300",     "swipe 0",     "swipe 2"};
    // The bad line stands second, after one that runs, so the expected number 2 shows that lines
    // are counted from 1.
    for (const char* line : numbers) EXPECT_EQ(run(std::string("wait 0\n") + line + "\nwait 0"), bad(2, line));
    // The cut counts the line's bytes before escaping: ESC, [, 2, J and two bytes that are not
    // UTF-8 make 6, and 74 of the 100 x's bring it to 80. Escaped, those 6 take up 15 characters,
    // which do not count against the limit. The ellipsis marks the cut.
    EXPECT_EQ(run("\x1b[2J\xff\xfe" + std::string(100, 'x')),
              bad(1, "\\x1b[2J\\xff\\xfe" + std::string(74, 'x') + "\u2026"));
    // Comments and blank lines are accepted, and so is a coordinate of exactly 1000000 either way,
    // where -2e6 above is refused.
    EXPECT_EQ(run("# the edges that stay good\nwait 0\ntap -1000000 1000000\n\nwait 1"), (R{true, ""}));
}

TEST_F(WindowScript, SaysWhenTheScriptCannotBeReadToItsEnd) {
    double before = launch->stage().now();
    auto [ok, told] = run("wait 50\n" + std::string(100000, 'w') + "\nwait 5000\n");
    EXPECT_FALSE(ok);
    EXPECT_EQ(told, "blurt: cannot read the script \"s.blurt\": line 2 is too long (over 65536 bytes)\n");
    // The bound stays under the 5000 of the last wait, so running that line would fail here, while
    // the first wait of 50 fits easily.
    EXPECT_LT(launch->stage().now() - before, 4000) << "the line after the long one ran";

    // On Linux a directory opens for reading and fails at the first read, which must not pass for
    // an empty script.
    std::ifstream dir(testing::TempDir());
    ASSERT_TRUE(dir);
    EXPECT_EQ(run(dir),
              (std::pair<bool, std::string>{false,
                                            "blurt: cannot read the script \"s.blurt\": read error: Is a directory\n"}));
}

TEST_F(WindowScript, AScreenshotThatCannotBeWrittenSaysWhyAndWhere) {
    // This left-over message must not be told in place of the real cause.
    SDL_SetError("udev: an old error from another part of SDL");
    std::string told = loop->saveScreenshot("/nonexistent-dir/shot.png");
    EXPECT_EQ(told, "No such file or directory");
    // A full disk shows while libpng writes or only when the file is closed, by the picture's size.
    told = loop->saveScreenshot("/dev/full");
    EXPECT_NE(told.find("No space left on device"), std::string::npos) << told;

    std::string path = testing::TempDir() + "blurt-shot.png";
    EXPECT_EQ(loop->saveScreenshot(path), "");
    std::ifstream png(path, std::ios::binary);
    std::string head(8, '\0');
    png.read(head.data(), 8);
    // The eight bytes that begin a PNG file; a shorter file leaves zeros in `head` and fails.
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
    std::remove(path.c_str());
}
