// What blurt-script itself refuses: numbers it could not pass on soundly, dates that are not
// days, and scripts that cannot be read to their end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/Script.h"

namespace {

// Builds the reply expected for a refused line n of one run call. The text goes through
// jsonString, so a backslash in it comes out doubled, as JSON requires.
std::string errorLine(int n, const std::string& what) {
    return "{\"error\":" + script::jsonString("line " + std::to_string(n) + ": " + what) + "}\n";
}

}  // namespace

// Several values would look harmless if cut to 32 bits: 4294967312 is 2^32 + 16 and would pass as
// width 16, and the year 4294969320 is 2^32 + 2024. 2147483648 is one above the largest 32-bit
// int, and 86400001 is one millisecond more than a day.
TEST(ScriptLanguage, RefusesBadNumbersAsBadLinesAndChangesNothing) {
    struct Case {
        const char* line;
        const char* error;
    } cases[] = {
        {"random 1e300", "bad random value 1e300 (0 <= v < 1)"},
        {"random nan", "bad random value nan (0 <= v < 1)"},
        {"random 0.5 inf", "bad random value inf (0 <= v < 1)"},
        {"random 1", "bad random value 1 (0 <= v < 1)"},
        {"random -0.25", "bad random value -0.25 (0 <= v < 1)"},
        {"swipe nan", "swipe <-1|1>"},
        {"swipe -inf", "swipe <-1|1>"},
        {"swipe 1e300", "swipe <-1|1>"},
        {"swipe 2147483648", "swipe <-1|1>"},
        {"wait nan", "wait <ms>"},
        {"wait inf", "wait <ms>"},
        {"wait 1e300", "wait <ms>"},
        {"wait 86400001", "wait <ms>"},
        {"wait -1", "wait <ms>"},
        {"tap nan 100", "tap <name> | tap <x> <y>"},
        {"tap 100 1e300", "tap <name> | tap <x> <y>"},
        {"press inf 0", "press <x> <y>"},
        {"move 0 nan", "move <x> <y>"},
        {"release -2e6 0", "release <x> <y>"},
        {"device width=4294967312", "bad width 4294967312"},
        {"device width=0", "bad width 0"},
        {"device height=-1920", "bad height -1920"},
        {"device height=1920px", "bad height 1920px"},
        {"device date=4294969320-02-23", "bad date 4294969320-02-23"},
        {"device date=2023-02-29", "bad date 2023-02-29"},
        {"device date=2024-02-23junk", "bad date 2024-02-23junk"},
    };
    for (const Case& c : cases) {
        testing_support::Script s;
        s.run("device width=1080 height=1920 date=2025-05-01T12:00\nstart\nwait 100");
        EXPECT_EQ(s.run(c.line), errorLine(1, c.error)) << c.line;
        EXPECT_EQ(s.device().clock, 100) << c.line;
        // "random 0.5 inf" starts with a good value; the empty queue proves that a line is taken
        // whole or not at all.
        EXPECT_TRUE(s.device().randoms.empty()) << c.line;
        EXPECT_EQ(s.device().width, 1080) << c.line;
        EXPECT_EQ(s.device().height, 1920) << c.line;
        EXPECT_EQ(s.device().date.year, 2025) << c.line;
    }
    // The edges that stay good.
    testing_support::Script s;
    EXPECT_EQ(s.run("device width=1 height=8192 date=2024-02-29T23:59\nstart\nrandom 0 0.999999\nwait 0\n"
                    "tap -1000000 1000000\nswipe 0"),
              errorLine(6, "no swipe area on this screen"));
    EXPECT_EQ(s.device().randoms.size(), 2u);
    EXPECT_EQ(s.device().date.day, 29);
}

TEST(ScriptLanguage, EchoesABadLineEscapedAndCutShort) {
    testing_support::Script s;
    std::string noise = "\x1b]0;owned\x07\xff\xc3";
    // The excerpt keeps 80 characters and counts each escape as one: 12 for the noise leave room
    // for 68 of the 200 z's.
    EXPECT_EQ(s.run(noise + std::string(200, 'z')),
              errorLine(1, "unknown command \\x1b]0;owned\\x07\\xff\\xc3" + std::string(68, 'z') + "\u2026"));
    s.run("start");
    // The literal is split because b is a hex digit and would otherwise be read as part of \xae.
    EXPECT_EQ(s.run("tap \xe2\x80\xae" "butOk"), errorLine(1, "no control named \\u202ebutOk on this screen"));
}

// The limit is inclusive: '#' and 65535 more bytes make exactly 65536 and pass. After an overlong
// line the run ends, so "wait 7" is not reached and the clock stays at 5.
TEST(ScriptLanguage, StopsAtALineTooLongToHoldAndAtAStreamThatFails) {
    struct Case {
        const char* name;
        std::string script;
        std::string failure;
        double clock;  // how far the lines before it ran
    } cases[] = {
        {"whole", "wait 5\nwait 7", "", 12},
        {"long line", "wait 5\n" + std::string(70000, 'a') + "\nwait 7\n", "line 2 is too long (over 65536 bytes)", 5},
        {"just short enough", "wait 5\n#" + std::string(65535, 'a') + "\nwait 7\n", "", 12},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        script::ScriptRunner r(out);
        std::istringstream in(c.script);
        EXPECT_EQ(r.run(in), c.failure.empty()) << c.name;
        EXPECT_EQ(r.failure(), c.failure) << c.name;
        // The failure is also written to the output, without the "line n: " prefix that refused
        // commands get.
        EXPECT_EQ(out.str(), c.failure.empty() ? "" : "{\"error\":\"" + c.failure + "\"}\n") << c.name;
        EXPECT_EQ(r.device().clock, c.clock) << c.name;
    }
    std::ostringstream out;
    script::ScriptRunner r(out);
    std::ifstream dir(BLURT_SOURCE_DIR "/tests");
    ASSERT_TRUE(dir) << "a directory opens as a stream; only reading it fails";
    EXPECT_FALSE(r.run(dir));
    EXPECT_EQ(r.failure(), "read error: Is a directory");
}
