/*
 * Puts the game on its results screen with chosen players and scores, then checks what is shown
 * and where its buttons lead. Each test builds a fixture that launches the game by script, and
 * show then overwrites the game's player and round fields and enters the frame, so no round has to
 * be played. Texts are read back from the display tree, while taps and drags go in as script
 * lines.
 */
#include <gtest/gtest.h>

#include "game/ResultsScreen.h"
#include "stage/TextField.h"
#include "support/Script.h"

namespace {

using game::GameClip;

// A launch with a game of the given players and scores, shown the results of round `round`.
struct ResultsFixture {
    testing_support::Script s;
    explicit ResultsFixture(const std::string& device = "") {
        s.run(device + "\nstart\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20");
    }
    GameClip& g() { return s.game(); }
    stage::DisplayObject& layer() { return g().frameLayer(GameClip::kResults); }
    stage::DisplayObject& cont() { return *layer().find("formAddPlayers2.cont"); }
    // Replaces the players instead of adding to them, so a second call starts from its own scores.
    // showScreen comes last because the screen is drawn from these fields on entry.
    void show(const std::vector<int32_t>& scores, int32_t round, int32_t rounds = 15) {
        g().arrayPlayers.clear();
        for (size_t i = 0; i < scores.size(); ++i) g().arrayPlayers.push_back({nullptr, "P" + std::to_string(i + 1), scores[i]});
        g().nowRound = round;
        g().roundScore = rounds;
        g().showScreen(GameClip::kResults);
    }
    std::string label() { return dynamic_cast<stage::TextField&>(*layer().child("nowRoundTxt2")).text(); }
    // Joins a row's two texts, as in "P1=2", so one comparison covers the count, the order and
    // both fields.
    std::vector<std::string> rows() {
        std::vector<std::string> v;
        for (auto& r : cont().child("items")->children())
            v.push_back(dynamic_cast<stage::TextField&>(*r->child("nameTxt")).text() + "=" +
                        dynamic_cast<stage::TextField&>(*r->child("scoreTxt")).text());
        return v;
    }
};

TEST(ResultsScreen, RoundLabelInEveryLanguage) {
    const struct {
        const char* lang;
        const char* label;
    } cases[] = {{"en", "Round 3/15"}, {"ru", "Раунд 3/15"}, {"de", "Runde 3/15"},  {"fr", "Round 3/15"},
                 {"es", "Ronda 3/15"}, {"pt", "Rodada 3/15"}, {"it", "Round 3/15"}};
    for (auto& c : cases) {
        ResultsFixture f{std::string("device langs=") + c.lang};
        f.show({1, 2}, 3);
        EXPECT_EQ(f.label(), c.label);
        // Languages count from 0 and frames from 1: German is language 2, so frame 3.
        EXPECT_EQ(dynamic_cast<stage::Clip&>(*f.layer().child("statZagTxt")).currentFrame(), f.g().lang + 1);
    }
}

TEST(ResultsScreen, NextRoundOnlyWhileRoundsRemain) {
    const struct {
        int32_t round, rounds;
        bool next;
    } cases[] = {{1, 5, true}, {4, 5, true}, {5, 5, false}, {14, 15, true}, {15, 15, false}, {50, 50, false}};
    for (auto& c : cases) {
        ResultsFixture f;
        f.show({0, 0}, c.round, c.rounds);
        EXPECT_EQ(f.layer().child("butNextRound")->visible, c.next) << c.round << "/" << c.rounds;
        EXPECT_TRUE(f.layer().child("butExitGame")->visible);
        // The tap is made in both cases: one that lands returns an empty string, one on the hidden
        // button returns a message with "hidden" in it.
        std::string out = f.s.run("tap butNextRound");
        if (c.next) {
            EXPECT_EQ(out, "");
            EXPECT_EQ(f.g().nowRound, c.round + 1);
            EXPECT_EQ(f.g().currentFrame(), GameClip::kRound);
        } else {
            EXPECT_NE(out.find("hidden"), std::string::npos);
            EXPECT_EQ(f.g().nowRound, c.round);
        }
    }
}

TEST(ResultsScreen, ExitLeadsToTheCategoriesAndResetsNothing) {
    ResultsFixture f;
    f.g().nowArray = {"x", "y"};
    f.show({2, 1, 0}, 2);
    f.s.run("tap butExitGame");
    EXPECT_EQ(f.g().currentFrame(), GameClip::kCategory);
    EXPECT_EQ(f.g().nowRound, 2);
    EXPECT_EQ(f.g().arrayPlayers[0].score, 2);
    EXPECT_EQ(f.g().nowArray.size(), 2u);
}

TEST(ResultsScreen, ScoresInListOrderUnsorted) {
    ResultsFixture f;
    f.show({2, 5, 2, 0, 5}, 4);
    // Both ties and the zero matter here: any sort by score would move P2 or P4.
    EXPECT_EQ(f.rows(), (std::vector<std::string>{"P1=2", "P2=5", "P3=2", "P4=0", "P5=5"}));
    // Every entry draws the list afresh.
    f.show({1, 0}, 5);
    EXPECT_EQ(f.rows(), (std::vector<std::string>{"P1=1", "P2=0"}));
}

TEST(ResultsScreen, ScoreListMovesOnlyAboveSevenPlayers) {
    const struct {
        const char* device;
        size_t players;
        // With 60 units a row, the height is 170 + 60 x players, so 8 give 650. The lowest
        // position is 322 - (60 x players - 430), so 8 give 272, while 7 give no travel and stay
        // at 322.
        double dragHeight, smallest;
    } cases[] = {
        {"", 2, 290, 322},    {"", 7, 590, 322},  {"", 8, 650, 272},
        {"", 10, 770, 152},   {"device width=1080 height=2340", 9, 710, 212},
    };
    for (auto& c : cases) {
        ResultsFixture f{c.device};
        f.show(std::vector<int32_t>(c.players, 1), 1);
        EXPECT_EQ(f.cont().child("msk")->height(), c.dragHeight);
        EXPECT_EQ(f.cont().y, 322);
        auto& rows = f.cont().child("items")->children();
        ASSERT_EQ(rows.size(), c.players);
        EXPECT_EQ(rows.back()->y, 60.0 * static_cast<double>(c.players - 1));
        EXPECT_EQ(rows.back()->x, 0);
        // Drags far past the end of any list here, so the limit decides where it stops.
        f.s.run("press 540 500\nmove 540 -2000\nwait 20");
        EXPECT_EQ(f.cont().y, c.smallest) << c.players;
        // The release at 1900 must not pull the list back down.
        f.s.run("move 540 450\nwait 20\nrelease 540 1900\nwait 20");
        EXPECT_EQ(f.cont().y, std::max(c.smallest, 297.0)) << c.players;  // 50 on screen: 25 in the panel
        // The next entry puts the list back at its top.
        f.show(std::vector<int32_t>(c.players, 1), 2);
        EXPECT_EQ(f.cont().y, 322);
    }
}

}  // namespace
