/*
 * Exercises the font cache with real font files: directly, through the text measure and through
 * the renderer. SDL_ttf is started once for the whole suite, and each test's fixture has its own
 * cache, closed before TTF_Quit. The tests with many sizes push the cache past its limit, then
 * check how many fonts are open and that text still measures or draws.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>

#include "app/SdlRenderer.h"
#include "app/TextLayout.h"

namespace {

// Listing the directory takes a descriptor of its own, which is counted each time, so two results
// can still be compared.
size_t openDescriptors() {
    auto fds = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<size_t>(std::distance(fds, std::filesystem::directory_iterator{}));
}

class DesktopFontCache : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(TTF_Init(), 0);
    }
    static void TearDownTestSuite() { TTF_Quit(); }
    app::FontCache fonts{BLURT_FONT, BLURT_FONT_BOLD};
};

// A window being resized asks for a new pixel size at every step.
TEST_F(DesktopFontCache, ManySizesKeepFewFontsOpenAndMeasureAlike) {
    app::TtfMeasure m(fonts);
    const std::string text = "Назовите 3 вещи";
    double regular = m.lineWidth(text, 40, false), bold = m.lineWidth(text, 40, true);
    double height = m.lineHeight(40, true);
    ASSERT_GT(regular, 0);
    // Both faces have been read by now, and later fonts come from memory, so the count must not
    // rise from here.
    size_t descriptors = openDescriptors();
    for (int pixels = 1; pixels <= 300; ++pixels) {
        for (bool b : {false, true}) ASSERT_NE(fonts.get(pixels, b), nullptr) << pixels;
        EXPECT_LE(fonts.openFonts(), 2 * app::FontCache::kSizesPerFace);
    }
    EXPECT_LE(openDescriptors(), descriptors);
    // The loop left only sizes 285 to 300 open, so 40 is opened again here and must give the very
    // same numbers.
    EXPECT_EQ(m.lineWidth(text, 40, false), regular);
    EXPECT_EQ(m.lineWidth(text, 40, true), bold);
    EXPECT_EQ(m.lineHeight(40, true), height);
}

TEST_F(DesktopFontCache, AFontOutlivesTheOtherSizesItsCallerMeasuresAt) {
    TTF_Font* held = fonts.get(40, false);
    // 15 others, 41 to 55, fill the 16 places with 40 as the oldest; one more would close it.
    const int others = static_cast<int>(app::FontCache::kSizesPerFace) - 1;
    for (int pixels = 41; pixels <= 40 + others; ++pixels) fonts.get(pixels, false);
    for (int pixels = 100; pixels < 140; ++pixels) fonts.get(pixels, true);  // the other face counts apart
    // Still open (the sanitizer build would catch a closed one) and still the one the cache hands out.
    EXPECT_GT(TTF_FontLineSkip(held), 0);
    EXPECT_EQ(fonts.get(40, false), held);
}

TEST_F(DesktopFontCache, AMissingBoldFaceFallsBackAndAMissingFaceGivesNull) {
    app::FontCache noBold(BLURT_FONT, "/nonexistent/bold.ttf");
    TTF_Font* f = noBold.get(30, true);
    ASSERT_NE(f, nullptr);
    // Compared by height and not by pointer: the fallback is a font of its own, listed under the
    // bold face.
    EXPECT_EQ(TTF_FontLineSkip(f), TTF_FontLineSkip(noBold.get(30, false)));
    app::FontCache none("/nonexistent/regular.ttf", "/nonexistent/bold.ttf");
    EXPECT_EQ(none.get(30, false), nullptr);
    EXPECT_EQ(none.get(30, true), nullptr);
    EXPECT_EQ(none.openFonts(), 0u);
}

// The renderer holds a font while it wraps the text at the size measured in stage units.
TEST_F(DesktopFontCache, TheRendererDrawsThroughAResizeStorm) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(r, nullptr);
    {
        // Destroyed before the renderer, which its cached textures belong to.
        app::SdlRenderer painter(r, fonts);
        stage::TextStyle style;
        style.size = 40;
        style.minSize = 12;
        style.wrap = true;
        style.bold = true;
        style.color = stage::rgb(0xffffff);
        for (int step = 0; step < 120; ++step) {
            // Runs from 0.3 to 2.68, so the text is asked for at a new scale in each frame.
            double scale = 0.3 + 0.02 * step;
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            painter.beginFrame();
            painter.drawText("Назовите 3 вещи, которые бывают круглыми", {0, 0, 380, 380}, style, scale,
                             false, 1);
            painter.endFrame();
            ASSERT_LE(fonts.openFonts(), 2 * app::FontCache::kSizesPerFace);
        }
    }
    Uint32* px = static_cast<Uint32*>(surface->pixels);
    size_t ink = 0;
    // The mask leaves alpha out, as clearing to opaque black sets it in every pixel.
    for (int i = 0; i < surface->w * surface->h; ++i) ink += (px[i] & 0x00ffffff) != 0;
    EXPECT_GT(ink, 100u) << "the last text was drawn";
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

}  // namespace
