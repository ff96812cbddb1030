// The text helpers that scripts and the command line share.
#include <gtest/gtest.h>

#include <sstream>

#include "text/Excerpt.h"
#include "text/LineReader.h"

TEST(Excerpt, EscapesWhatCouldSteerATerminalAndCutsAtACharacter) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"tap butYes", "tap butYes"},
        {"Назови 3 äöü", "Назови 3 äöü"},
        {"a\tb\r\n", "a\\x09b\\x0d\\x0a"},
        {"\x1b[2J\x7f", "\\x1b[2J\\x7f"},
        {"\xc2\x9b" "31m \xc2\x9d", "\\u009b31m \\u009d"},  // C1 controls, as UTF-8
        {"\xe2\x80\xae" "abc\xe2\x81\xa6", "\\u202eabc\\u2066"},     // bidi overrides and isolates
        {"\x9b\xff", "\\x9b\\xff"},                                   // bytes that are not UTF-8
        {"\xc0\xaf", "\\xc0\\xaf"},                                   // an overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},                          // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},                 // beyond U+10FFFF
        {"ab\xe2\x80", "ab\\xe2\\x80"},                               // cut off mid-character
        {"C:\\x", "C:\\\\x"},
        {std::string(80, 'a'), std::string(80, 'a')},
        {std::string(81, 'a'), std::string(80, 'a') + "\u2026"},
        {std::string(200, 'a') + "\x1b", std::string(80, 'a') + "\u2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(text::excerpt(c.in), c.out) << c.in;
    // Eighty characters of two bytes each: the cut never splits one.
    std::string ya;
    for (int i = 0; i < 90; ++i) ya += "я";
    EXPECT_EQ(text::excerpt(ya), ya.substr(0, 160) + "\u2026");
    EXPECT_EQ(text::excerpt("\x1b\x1b\x1b", 2), "\\x1b\\x1b\u2026");
}

TEST(LineReader, SplitsLinesAsGetlineDoesAndNumbersThem) {
    std::istringstream in("a\n\nb\r\nlast");
    text::LineReader r(in);
    std::vector<std::string> got;
    for (std::string l; r.next(l);) got.push_back(l + "@" + std::to_string(r.lineNumber()));
    EXPECT_EQ(got, (std::vector<std::string>{"a@1", "@2", "b\r@3", "last@4"}));
    EXPECT_EQ(r.failure(), "");
    std::istringstream empty("");
    text::LineReader e(empty);
    std::string l;
    EXPECT_FALSE(e.next(l));
    EXPECT_EQ(e.failure(), "");
}
