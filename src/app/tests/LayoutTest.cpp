/*
 * Checks the desktop build's small building blocks by value: command-line options, the first
 * window size, swipe detection, polygon triangulation, text measuring and the platform helpers.
 * Most tests run a table of inputs through one function and print the failing row, so a new edge
 * case is usually one more row. The tables sit close to the limits, with values just inside and
 * just outside. Only the font test needs shared setup, because SDL_ttf must be started before a
 * font is opened.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>

#include "app/Fling.h"
#include "app/Options.h"
#include "app/Polygon.h"
#include "app/TextLayout.h"
#include "platform/desktop/DesktopPlatform.h"

namespace {

// Sums the cross products of neighbouring corners, the last one paired with the first, and halves
// the result. The 100 by 50 rectangle gives 0 + 5000 + 5000 + 0, so 5000. The sign depends on the
// winding, and fabs drops it so that both directions compare equal.
double area(const std::vector<stage::Point>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

// Takes the indices in threes and adds up areas without sign. Overlapping triangles are therefore
// counted twice instead of cancelling out, and the sum exceeds the area of the shape.
double trianglesArea(const std::vector<stage::Point>& p, const std::vector<int>& idx) {
    double a = 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3)
        a += area({p[static_cast<size_t>(idx[i])], p[static_cast<size_t>(idx[i + 1])], p[static_cast<size_t>(idx[i + 2])]});
    return a;
}

}  // namespace

TEST(DesktopOptions, CommandLine) {
    app::AppOptions o;
    // An empty string means success; otherwise the return value is the message for the user.
    EXPECT_EQ(app::parseOptions({"--size", "1080x2340", "--lang", "de-DE,en-US", "--date", "2024-02-23T10:00",
                                 "--script", "s.txt", "--screenshot", "a.png", "--quit"},
                                o),
              "");
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 2340);
    EXPECT_EQ(o.languages, (std::vector<std::string>{"de-DE", "en-US"}));
    // An assertion that ends the test, because the lines below dereference the optional.
    ASSERT_TRUE(o.date);
    EXPECT_EQ(o.date->year, 2024);
    EXPECT_EQ(o.date->month, 1);  // February, counted from 0
    EXPECT_EQ(o.date->day, 23);
    EXPECT_EQ(o.date->hour, 10);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_TRUE(o.quit);

    app::AppOptions d;
    EXPECT_EQ(app::parseOptions({}, d), "");
    EXPECT_EQ(d.width, 0) << "without --size the window fits the display";
    EXPECT_EQ(d.height, 0);
    EXPECT_FALSE(d.date);
    // A date without a time is accepted too, whereas the table of bad values shows that an hour
    // without minutes is not.
    EXPECT_EQ(app::parseOptions({"--date", "2024-02-24"}, d), "");
    EXPECT_EQ(d.date->day, 24);

    // Values at the edges that stay accepted: the bounds of a side, a leap day, the last minute.
    for (auto good : std::vector<std::vector<std::string>>{{"--size", "16x16"},
                                                           {"--size", "8192X8192"},
                                                           {"--date", "2024-02-29"},
                                                           {"--date", "2000-02-29T23:59"},
                                                           {"--date", "2023-12-31T00:00"},
                                                           {"--lang", "-"},
                                                           {"--script", "-x.txt"}}) {
        // Fresh options for each row, so no value from an earlier row can hide a failure.
        app::AppOptions x;
        EXPECT_EQ(app::parseOptions(good, x), "") << good[0] << " " << good[1];
    }

    // Each bad value is refused with one line that names the option.
    for (auto bad : std::vector<std::vector<std::string>>{{"--size"},
                                                          {"--size", "1080"},
                                                          {"--size", "0x100"},
                                                          {"--size", "100x100x3"},
                                                          {"--size", "4294967312x4294967312"},
                                                          {"--size", "1080x-2340"},
                                                          {"--size", "+1080x2340"},
                                                          {"--size", "1080x2340 "},
                                                          {"--size", "15x100"},
                                                          {"--size", "8193x100"},
                                                          {"--size", "16384x16384"},
                                                          {"--lang", ","},
                                                          {"--lang", "--quit"},
                                                          {"--date", "2024-13-01"},
                                                          {"--date", "23.02.2024"},
                                                          {"--date", "2024-02-23T25:00"},
                                                          {"--date", "4294969320-02-23"},
                                                          {"--date", "2024-02-30"},
                                                          {"--date", "2023-02-29"},
                                                          {"--date", "1900-02-29"},
                                                          {"--date", "2024-04-31"},
                                                          {"--date", "2024-02-23junk"},
                                                          {"--date", "2024-02-23 10:00"},
                                                          {"--date", "2024-02-23T10"},
                                                          {"--date", "2024-02-23T10:00:00"},
                                                          {"--date", "2024-2-23"},
                                                          {"--date", "2024-02-23T10:60"},
                                                          {"--date", "--quit"},
                                                          {"--size", "--quit"},
                                                          {"--script", "--quit"},
                                                          {"--screenshot", "--quit"},
                                                          {"--screenshot", ""},
                                                          {"--script", ""},
                                                          {"--fullscreen"}}) {
        // Two rows guard against numbers that wrap in 32 bits: 4294967312 is 2^32 + 16 and would
        // become the accepted side 16, and 4294969320 is 2^32 + 2024 and would become the year
        // 2024. The range check must therefore come before any narrowing. 1900 is no leap year,
        // while 2000 in the table above is one, as it divides by 400.
        app::AppOptions x;
        std::string why = app::parseOptions(bad, x);
        // The first row has no value at all, so bad[1] may be read only after the size check.
        std::string shown = bad[0] + " " + (bad.size() > 1 ? bad[1] : "");
        EXPECT_NE(why, "") << shown;
        EXPECT_EQ(why.find('\n'), std::string::npos) << why;
        EXPECT_NE(why.find(bad[0]), std::string::npos) << why;
    }
    // A refused value is shown escaped and cut short, never as it came.
    app::AppOptions x;
    // The value starts with the escape sequence that clears a terminal and goes on for 300 digits.
    // The message must show the escape byte as text, and the 200-character bound below can hold
    // only if the digits are cut.
    std::string why = app::parseOptions({"--date", "\x1b[2J" + std::string(300, '9')}, x);
    EXPECT_EQ(why.find('\x1b'), std::string::npos) << why;
    EXPECT_NE(why.find("\\x1b[2J"), std::string::npos) << why;
    EXPECT_LT(why.size(), 200u) << why;
}

TEST(DesktopWindow, OpensAtTheLargestPhoneShapeTheDisplayHolds) {
    // The expected sizes leave 40 pixels of height and 16 of width for the frame and keep 9:16,
    // rounded down. For 1366x736 the height is 736 - 40 = 696 and the width 696 * 9 / 16 = 391.5,
    // so 391. For 600x2000 the width is 600 - 16 = 584 and the height 584 * 16 / 9 = 1038.2, so
    // 1038.
    struct Case {
        int areaW, areaH, w, h;
    } cases[] = {
        {1366, 736, 391, 696},    // a laptop with a panel: the whole window, frame included, fits
        {1366, 768, 409, 728},
        {1920, 1050, 568, 1010},
        {3840, 2100, 1158, 2060},
        {600, 2000, 584, 1038},   // a narrow area: the width decides
        {0, 0, 540, 960},         // unknown
    };
    for (const Case& c : cases) {
        app::WindowSize s = app::fitWindow(c.areaW, c.areaH);
        EXPECT_EQ(s.width, c.w) << c.areaW << "x" << c.areaH;
        EXPECT_EQ(s.height, c.h) << c.areaW << "x" << c.areaH;
    }
}

// The result has the sign of dx, or is 0 for no swipe. In the quick rows 121 pixels in 399 ms
// count and 120 do not, however fast. From 360 pixels on, time no longer matters: 360 in 2000 ms
// is a swipe, 359 in 450 ms is not. Moves that are too steep give 0 in both groups.
TEST(DesktopFling, QuickOrLongMostlyHorizontalMovesAreSwipes) {
    struct Case {
        double dx, dy, ms;
        int dir;
    } cases[] = {
        // Quick flings.
        {-300, 0, 150, -1}, {300, 40, 150, 1},  {121, 0, 399, 1},  {120, 0, 100, 0},
        {300, 200, 100, 0}, {0, 400, 100, 0},  {-200, 90, 100, -1},
        // Slow drags: a third of the stage's width or more, at any speed, mostly across.
        {-500, 0, 400, -1}, {360, 0, 2000, 1}, {-359, 0, 450, 0}, {250, 0, 450, 0}, {400, 250, 900, 0},
        {0, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        // A stage width of 1080 makes the long-drag threshold 360, a third of it; the slow rows
        // depend on this number.
        app::FlingDetector f(1080);
        f.press({500, 900}, 1000);
        EXPECT_EQ(f.release({500 + c.dx, 900 + c.dy}, 1000 + c.ms), c.dir) << c.dx << "," << c.dy << " in " << c.ms;
        // The first release uses up the press, so one gesture cannot turn two pages.
        EXPECT_EQ(f.release({500 + c.dx, 900 + c.dy}, 1000 + c.ms), 0) << "a second release without a press";
    }
}

TEST(DesktopPolygon, TrianglesCoverConvexAndConcaveShapes) {
    std::vector<std::vector<stage::Point>> shapes = {
        {{0, 0}, {100, 0}, {100, 50}, {0, 50}},                          // rectangle
        {{0, 0}, {0, 50}, {100, 50}, {100, 0}},                          // the other winding
        {{0, 0}, {100, 0}, {100, 30}, {30, 30}, {30, 100}, {0, 100}},    // an L
        {{50, 0}, {61, 35}, {98, 35}, {68, 57}, {79, 91}, {50, 70}, {21, 91}, {32, 57}, {2, 35}, {39, 35}},  // star
    };
    for (auto& s : shapes) {
        auto idx = app::triangulate(s);
        // A simple polygon with n corners splits into n - 2 triangles: 2 for the rectangle, 4 for
        // the L and 8 for the ten-cornered star, with three indices each.
        EXPECT_EQ(idx.size(), (s.size() - 2) * 3);
        // The count alone would accept triangles that overlap or reach across a notch. The L
        // covers 100 * 30 + 30 * 70 = 5100, and a triangle outside it would push the sum above
        // that.
        EXPECT_NEAR(trianglesArea(s, idx), area(s), 1e-6);
    }
    // Fewer than three points enclose nothing, so the result is empty.
    EXPECT_TRUE(app::triangulate({{0, 0}, {1, 1}}).empty());
}

// SDL_ttf is started once for the suite. Fonts must be closed before TTF_Quit, so the cache is a
// local of the test and not a static member.
class DesktopFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
    static void TearDownTestSuite() { TTF_Quit(); }
};

TEST_F(DesktopFont, CoversTheGamesAlphabetsAndFitsByShrinking) {
    app::FontCache fonts(BLURT_FONT, BLURT_FONT_BOLD);
    for (bool bold : {false, true}) {
        TTF_Font* f = fonts.get(48, bold);
        // Ends the test when the font is missing, because the glyph checks below would use the
        // null pointer.
        ASSERT_NE(f, nullptr) << "font missing: " << (bold ? BLURT_FONT_BOLD : BLURT_FONT);
        // The letters of the seven languages, and the spaces, quotation marks and apostrophe that they set.
        for (Uint32 c : {U'A', U'é', U'ß', U'ç', U'ñ', U'ã', U'ò', U'Ж', U'я', U'Ё', U'ї', U'\u00a0', U'\u202f', U'’', U'«', U'»',
                         U'„', U'“', U'”'})
            EXPECT_TRUE(TTF_GlyphIsProvided32(f, c)) << "glyph U+" << std::hex << c;
    }
    app::TtfMeasure m(fonts);
    EXPECT_GT(m.lineWidth("Привет", 40, false), 0);
    EXPECT_GT(m.lineWidth("Hello", 60, true), m.lineWidth("Hello", 60, false));
    // Glyph widths are hinted and rounded at each size, so doubling the size only roughly doubles
    // the width.
    EXPECT_NEAR(m.lineWidth("Hello", 80, false) / m.lineWidth("Hello", 40, false), 2.0, 0.15);

    stage::TextStyle style;
    style.size = 64;
    style.minSize = 24;
    // Fits as given.
    EXPECT_EQ(stage::fittedTextSize(m, "OK", {0, 0, 400, 100}, style), 64);
    // A long German word in a narrow box shrinks, and what it shrinks to really fits.
    std::string word = "Spielregeln";
    double s = stage::fittedTextSize(m, word, {0, 0, 300, 100}, style);
    EXPECT_LT(s, 64);
    // The lower bound also rules out 0, the answer for text that fits at no allowed size.
    EXPECT_GE(s, 24);
    // Measures again at the returned size, as a size within the range could still be too wide.
    EXPECT_LE(m.lineWidth(word, s, style.bold), 300);
    // Two lines at full size in a tall box; the wrapped lines all fit the width.
    auto lines = m.wrap("Назовите три вещи, которые вы видите", 64, false, 700);
    // Only a minimum, since the exact number of lines depends on the font in use.
    EXPECT_GE(lines.size(), 2u);
    for (auto& l : lines) EXPECT_LE(m.lineWidth(l, 64, false), 700) << l;
    // Nothing fits a box shorter than one line at the smallest size.
    EXPECT_EQ(stage::fittedTextSize(m, "Text", {0, 0, 400, 10}, style), 0);
}

TEST(DesktopDevice, SmallPieces) {
    using namespace platform::desktop;
    EXPECT_EQ(formatLocale("pt", "BR"), "pt-BR");
    // A missing region may come as null or as an empty string; neither may leave a trailing
    // hyphen.
    EXPECT_EQ(formatLocale("de", nullptr), "de");
    EXPECT_EQ(formatLocale("de", ""), "de");
    // Web and mail addresses pass, with the scheme matched regardless of case; file and javascript
    // addresses and the empty string are refused.
    for (auto [url, ok] : std::vector<std::pair<std::string, bool>>{{"mailto:support@blurt.example", true},
                                                                    {"https://play.google.com/store", true},
                                                                    {"HTTP://example.org", true},
                                                                    {"file:///etc/passwd", false},
                                                                    {"javascript:alert(1)", false},
                                                                    {"", false}})
        EXPECT_EQ(openableUrl(url), ok) << url;
    auto wav = wavImage({0, 1000, -1000}, 44100);
    // A 44-byte header, then three samples of two bytes each.
    ASSERT_EQ(wav.size(), 44u + 6u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    // Samples are stored low byte first. The second one starts at offset 46, and 1000 is 0x03E8,
    // so that byte is 0xE8.
    EXPECT_EQ(wav[44 + 2], 1000 & 0xff);

    DesktopOptions o;
    o.languages = {"ru-RU", "en-US"};
    o.date = platform::LocalDateTime{2024, 1, 23, 10, 0};
    o.width = 1080;
    o.height = 2340;
    DesktopPlatform d(o);
    EXPECT_EQ(d.preferredLanguages(), o.languages);
    EXPECT_EQ(d.localDateTime().day, 23);
    EXPECT_EQ(d.screenHeight(), 2340);
    EXPECT_FALSE(d.reviewSupported());
    double t0 = d.nowMs();
    // Two calls may fall on the same clock tick, so equal times pass and only a step backwards
    // fails.
    EXPECT_GE(d.nowMs(), t0);
    for (int i = 0; i < 1000; ++i) {
        double r = d.random();
        ASSERT_GE(r, 0.0);
        // 1.0 itself is excluded, so that scaling by a count and rounding down stays below the
        // count.
        ASSERT_LT(r, 1.0);
    }
}
