#include <gtest/gtest.h>

#include "app/LineBreaks.h"

namespace {

// Ten units a character, whatever its bytes in UTF-8.
double tenPerChar(const std::string& s) {
    double n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) n += 10;
    return n;
}

struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
};

TEST(LineBreaks, BreakAtBlanksThatTypographyAllows) {
    const Case cases[] = {
        // Words fill lines; paragraphs end at line breaks; a word wider than the line keeps a line
        // of its own (the fitting shrinks it).
        {"one two three", 80, {"one two", "three"}},
        {"one two three", 130, {"one two three"}},
        {"  spaced   out  ", 200, {"spaced out"}},
        {"a\nb c", 200, {"a", "b c"}},
        {"a\n\nb", 200, {"a", "", "b"}},
        {"x Donaudampfschifffahrt y", 50, {"x", "Donaudampfschifffahrt", "y"}},
        // A mark set after a blank stays with its word.
        {"Quels sont les 3 fruits ?", 240, {"Quels sont les 3", "fruits ?"}},
        {"aaa bb !", 60, {"aaa", "bb !"}},
        {"aaa bb :", 60, {"aaa", "bb :"}},
        {"aaa bb ;", 60, {"aaa", "bb ;"}},
        {"aaa bb »", 60, {"aaa", "bb »"}},
        {"aaa « bb", 60, {"aaa", "« bb"}},
        {"Prêt ? Oui", 60, {"Prêt ?", "Oui"}},
        // No-break spaces are part of the word, even on a line too narrow for it.
        {"aa\u00a0bb cc", 30, {"aa\u00a0bb", "cc"}},
        {"aa\u202fbb cc", 30, {"aa\u202fbb", "cc"}},
        // A quotation that fits a line moves whole to the next one...
        {"Tippe auf „Los geht’s!“ jetzt", 200, {"Tippe auf", "„Los geht’s!“ jetzt"}},
        {"Touchez «\u00a0C’est parti\u00a0!\u00a0» vite", 200, {"Touchez", "«\u00a0C’est parti\u00a0!\u00a0»", "vite"}},
        {"Tap “Draw a card” now", 140, {"Tap", "“Draw a card”", "now"}},
        // ...and one wider than a line breaks like any text.
        {"Tap “Draw a card” now", 120, {"Tap “Draw a", "card” now"}},
        // A blank inside the marks of a quotation binds them to its words; the German closing
        // mark “ ends a quotation (a break may follow), the English one opens it.
        {"aa “ bb”", 40, {"aa", "“ bb”"}},
        {"“aa bb ” cc", 70, {"“aa", "bb ” cc"}},
        {"„Ja“ oder", 40, {"„Ja“", "oder"}},
        // An opening mark that nothing closes makes no quotation.
        {"aa “bb cc", 60, {"aa “bb", "cc"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::wrapWords(c.text, c.width, tenPerChar), c.lines) << c.text << " in " << c.width;
}

}  // namespace
