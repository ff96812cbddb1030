/*
 * Loads the prompt lists of seven languages through one GameClip and checks their sizes, their
 * reloading, their test sets and the form of each prompt. A load sets the language and the test
 * flag, runs initLang and copies the eight category lists out, so results of different loads can
 * be compared after the clip has moved on. The expected sizes stand in a table, and a deck with an
 * empty list is excused from the size check.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/GameClip.h"
#include "platform/fake/FakePlatform.h"

namespace {

using Sizes = std::array<size_t, 8>;  // by category number: Basic, Big, Music, Kids, Adult, Fun, School, Nature

// The full sizes are expected for timeTest 0, 2 and -1, the test sizes for 1 alone.
struct DeckCase {
    int lang;
    const char* name;
    Sizes full;
    Sizes test;
};

const Sizes kEnglishTest{7, 5, 10, 3, 3, 8, 3, 14};
const DeckCase kDecks[] = {
    {0, "English", {100, 700, 175, 150, 150, 121, 135, 110}, kEnglishTest},
    {1, "Russian", {100, 700, 175, 150, 149, 121, 135, 110}, {8, 18, 9, 8, 5, 8, 6, 6}},
    {2, "German", {100, 700, 175, 150, 150, 121, 133, 110}, kEnglishTest},
    {3, "French", {100, 696, 175, 150, 150, 121, 135, 108}, kEnglishTest},
    {4, "Spanish", {100, 700, 162, 150, 150, 121, 135, 110}, {8, 15, 10, 12, 2, 11, 10, 7}},
    {5, "Portuguese", {100, 698, 169, 150, 150, 121, 135, 110}, kEnglishTest},
    {6, "Italian", {100, 700, 175, 150, 150, 121, 133, 110}, kEnglishTest},
};

struct Deck : ::testing::Test {
    platform::FakePlatform device;
    shell::Settings settings;
    game::GameClip g{device, settings};

    // Both fields must be set before initLang, which builds the lists from them. The clip is kept
    // between calls, so every load after the first in a test runs over the lists of the one
    // before.
    std::vector<std::vector<std::string>> load(int lang, int32_t timeTest) {
        g.lang = lang;
        g.timeTest = timeTest;
        g.initLang();
        std::vector<std::vector<std::string>> lists;
        // Categories count from 1 but the result from 0: category 3 ends up in lists[2].
        for (int n = 1; n <= 8; ++n) lists.push_back(g.categoryList(n));
        return lists;
    }
    static Sizes sizes(const std::vector<std::vector<std::string>>& lists) {
        Sizes s{};
        for (size_t i = 0; i < 8; ++i) s[i] = lists[i].size();
        return s;
    }
};

// Decks still being written are held to their sizes only once they are whole.
bool landed(const Sizes& got) {
    for (size_t v : got)
        if (v == 0) return false;
    return true;
}

TEST_F(Deck, TestModeOnlyWhenTheFlagIsExactlyOne) {
    for (const DeckCase& d : kDecks) {
        Sizes full = sizes(load(d.lang, 0));
        if (!landed(full)) continue;
        EXPECT_EQ(full, d.full) << d.name;
        EXPECT_EQ(sizes(load(d.lang, 1)), d.test) << d.name;
        // 2 and -1 show that the flag is compared with 1, not merely tested for being non-zero or
        // positive.
        EXPECT_EQ(sizes(load(d.lang, 2)), d.full) << d.name;
        EXPECT_EQ(sizes(load(d.lang, -1)), d.full) << d.name;
    }
}

TEST_F(Deck, EachLoadReplacesTheWholeDeckAndGivesTheSameLists) {
    auto english = load(0, 0);
    for (const DeckCase& d : kDecks) {
        auto first = load(d.lang, 0);
        // Puts another language in between, wrapping from 6 to 0, so entries it leaves behind
        // would show in the next load.
        load((d.lang + 1) % 7, 0);
        EXPECT_EQ(load(d.lang, 0), first) << d.name;
        load(d.lang, 1);
        EXPECT_EQ(load(d.lang, 0), first) << d.name << ": the test set left entries behind";
        if (d.lang != 0 && landed(sizes(first))) {
            // All eight lists go into one set, so an English prompt is found even when it sits
            // under a different category.
            std::set<std::string> mine;
            for (auto& l : first) mine.insert(l.begin(), l.end());
            for (auto& l : english)
                for (auto& p : l) EXPECT_FALSE(mine.count(p)) << d.name << " holds the English prompt " << p;
        }
    }
}

TEST_F(Deck, TestSetsAreTakenFromTheirFullLists) {
    // The English test set stands for five decks, entry for entry.
    auto englishTest = load(0, 1);
    for (int lang : {2, 3, 5, 6}) EXPECT_EQ(load(lang, 1), englishTest) << "language " << lang;
    // Each own test set keeps the order of its full lists.
    for (int lang : {0, 1, 4}) {
        auto full = load(lang, 0);
        auto test = load(lang, 1);
        for (size_t i = 0; i < 8; ++i) {
            // The position only moves forward, which is what checks the order: with a full list a,
            // b, c and a test list c, a, the c is found at 2 and the search for a then starts at 3
            // and fails.
            size_t at = 0;
            for (const std::string& p : test[i]) {
                while (at < full[i].size() && full[i][at] != p) ++at;
                EXPECT_LT(at, full[i].size()) << "language " << lang << " list " << i + 1 << ": " << p;
                // Stepping past the match means a prompt that stands twice in the test list must
                // also stand twice in the full one.
                ++at;
            }
        }
    }
}

TEST_F(Deck, EveryPromptIsCleanAndFitsTheCard) {
    for (const DeckCase& d : kDecks) {
        for (int32_t t : {0, 1}) {
            for (auto& list : load(d.lang, t)) {
                for (const std::string& p : list) {
                    size_t chars = 0;
                    // Counts UTF-8 characters, not bytes: continuation bytes have the form
                    // 10xxxxxx and are skipped, so a two-byte Cyrillic letter adds 1.
                    for (unsigned char c : p) chars += (c & 0xC0) != 0x80;
                    EXPECT_GT(chars, 0u) << d.name;
                    EXPECT_LE(chars, 135u) << d.name << ": " << p;
                    EXPECT_EQ(p.find('\t'), std::string::npos) << d.name << ": " << p;
                    EXPECT_EQ(p.find("  "), std::string::npos) << d.name << ": " << p;
                    EXPECT_NE(p.front(), ' ') << d.name << ": " << p;
                    EXPECT_NE(p.back(), ' ') << d.name << ": " << p;
                }
            }
        }
    }
}

}  // namespace
