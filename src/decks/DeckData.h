#pragma once

#include <cstddef>

namespace decks {

// One category list of one set, as constants of the build.
struct List {
    const char* const* items;
    std::size_t size;
};

// The eight lists of a set, by category number order.
struct Set {
    List basic, big, music, kids, adult, fun, school, nature;
};

// Made at build time from the text files of src/decks/text (one prompt a line).
extern const Set kEnglishFull, kEnglishTest;
extern const Set kRussianFull, kRussianTest;
extern const Set kGermanFull;
extern const Set kFrenchFull;
extern const Set kSpanishFull, kSpanishTest;
extern const Set kPortugueseFull;
extern const Set kItalianFull;

}  // namespace decks
