#include <gtest/gtest.h>

#include "platform/desktop/LogLine.h"

namespace {

// A fetched document reaches the log as it came: nothing in it may steer the terminal, and
// whatever is left must be well-formed UTF-8.
TEST(DesktopLog, NothingATerminalActsOnGetsThrough) {
    // Some literals are split because a hex escape swallows every hex digit after it: "\x9b" "31m"
    // must not be read as one longer escape.
    struct Case {
        const char* what;
        std::string text, logged;
    } cases[] = {
        {"Cyrillic, accents, CJK, emoji", "Задания: é ñ ü 中文 😀", "Задания: é ñ ü 中文 😀"},
        {"the highest code point", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
        {"C1 CSI and OSC as code points", "\xc2\x9b" "31m \xc2\x9d" "0;t\x07", "\\u{009b}31m \\u{009d}0;t\\x07"},
        {"C1 bounds", "\xc2\x80\xc2\x9f\xc2\xa0", "\\u{0080}\\u{009f}\xc2\xa0"},
        {"raw C1 bytes", "\x9b" "31m\x9d", "\\x9b31m\\x9d"},
        {"bidi overrides", "a\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae" "b",
         "a\\u{202a}\\u{202b}\\u{202c}\\u{202d}\\u{202e}b"},
        {"bidi isolates", "\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u{2066}\\u{2067}\\u{2068}\\u{2069}"},
        {"neighbours of the bidi controls", "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
         "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
        {"overlong slash", "\xc0\xaf \xe0\x80\xaf \xf0\x80\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf \\xf0\\x80\\x80\\xaf"},
        {"overlong C1", "\xe0\x82\x9b", "\\xe0\\x82\\x9b"},
        {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
        {"above U+10FFFF", "\xf4\x90\x80\x80 \xf5\x80", "\\xf4\\x90\\x80\\x80 \\xf5\\x80"},
        {"cut short", "\xe2\x80" "A \xf0\x9f\x98", "\\xe2\\x80A \\xf0\\x9f\\x98"},
        {"cut at the end", "Ошибк\xd0", "Ошибк\\xd0"},
        {"stray continuation", "\x80\xbf", "\\x80\\xbf"},
        {"C0 as before", "red \x1b[31m\r\nnext\tline\x7f", "red \\x1b[31m\\nnext\tline\\x7f"},
    };
    // In the last case the pair \r\n comes out as a backslash and an n, which keeps the entry on
    // one line, and the tab stays. A sequence cut short loses only its own bytes: the A after
    // \xe2\x80 is kept.
    for (const Case& c : cases) EXPECT_EQ(platform::desktop::logLine(c.text), c.logged) << c.what;
}

}  // namespace
