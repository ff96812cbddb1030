/*
 * Drives the players screen on a fake device, by script lines and by direct calls to its handlers,
 * and compares the player records with the rows and labels on show. Most tests begin with
 * PlayersFixture, which launches the game, answers its two fetches and jumps straight to the
 * screen. The records and rows are made anew at each entry, while the round count belongs to the
 * game and outlasts them. The last test leaves the screen aside and measures the default names
 * against the row art.
 */
#include <gtest/gtest.h>

#include "assets/PlayersArt.h"
#include "assets/ResultsArt.h"
#include "game/PlayersScreen.h"
#include "stage/TextField.h"
#include "support/Script.h"

namespace {

using game::GameClip;

// A launch that has loaded its names and deck and stands on the players screen.
struct PlayersFixture {
    testing_support::Script s;
    // An empty device text only puts a blank line before start. The fetches are answered and given
    // 20 ms before the screen is shown, because the players take their names from the loaded list.
    explicit PlayersFixture(const std::string& device = "") {
        s.run(device + "\nstart\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20");
        g().showScreen(GameClip::kPlayers);
    }
    GameClip& g() { return s.game(); }
    game::PlayersScreen& screen() { return g().playersScreen(); }
    stage::DisplayObject& layer() { return g().frameLayer(GameClip::kPlayers); }
    stage::DisplayObject& cont() { return *layer().find("formAddPlayers.cont"); }
    // Looks only among the layer's direct children. The cast to a reference throws if the child is
    // not a text field, so a wrong name type fails loudly.
    std::string text(const std::string& name) { return dynamic_cast<stage::TextField&>(*layer().child(name)).text(); }
    std::vector<std::string> names() {
        std::vector<std::string> v;
        for (auto& p : g().arrayPlayers) v.push_back(p.txtNames);
        return v;
    }
    // Calls the button handlers directly, one player at a time. Keep n between two and the
    // device's most: the handlers refuse to go past either end, and the loop would then never
    // finish.
    void setCount(size_t n) {
        while (g().arrayPlayers.size() < n) screen().clickButAdd_form2();
        while (g().arrayPlayers.size() > n) screen().clickButDel_form2();
    }
};

TEST(PlayersScreen, EveryEntryStartsWithTwoFreshPlayers) {
    PlayersFixture f{"device langs=ru-RU"};
    f.setCount(5);
    // Marks the old records, so that any of them surviving the next entry would show up as a score
    // of 3.
    for (auto& p : f.g().arrayPlayers) p.score = 3;
    f.g().showScreen(GameClip::kResults);
    f.g().showScreen(GameClip::kPlayers);
    EXPECT_EQ(f.names(), (std::vector<std::string>{"Бородач", "Помидорчик"}));
    for (auto& p : f.g().arrayPlayers) EXPECT_EQ(p.score, 0);
    EXPECT_EQ(f.text("txtZag1_form2"), "Игроков: 2");
    // Five rows stood here before; exactly two means the old ones were taken away and not added
    // to.
    ASSERT_EQ(f.cont().child("items")->children().size(), 2u);
    // Each record's own row shows its name.
    for (auto& p : f.g().arrayPlayers)
        EXPECT_EQ(dynamic_cast<stage::TextField&>(*p.clip->child("txt")).text(), p.txtNames);
}

TEST(PlayersScreen, AddAndRemoveKeepTwoToTheMostAndNamesFollowThePlace) {
    struct Case {
        const char* device;
        size_t most;
    };
    // The taller stage holds one player fewer, 9 instead of 10.
    for (Case c : {Case{"device width=1080 height=1920", 10}, Case{"device width=1080 height=2340", 9}}) {
        PlayersFixture f{c.device};
        // Two is the least, so this tap must change nothing.
        f.s.run("tap butDel_form2");
        EXPECT_EQ(f.g().arrayPlayers.size(), 2u);
        EXPECT_EQ(f.text("txtZag1_form2"), "Players: 2");
        // Twelve taps from two players are more than either device accepts: 8 or 7 of them add a
        // player, and the rest must pass without an error.
        for (size_t i = 0; i < 12; ++i) EXPECT_EQ(f.s.run("tap butAdd_form2"), "");
        EXPECT_EQ(f.g().arrayPlayers.size(), c.most) << c.device;
        EXPECT_EQ(f.text("txtZag1_form2"), "Players: " + std::to_string(c.most));
        std::vector<std::string> expected(f.g().arrayNamePlayers.begin(),
                                          f.g().arrayNamePlayers.begin() + static_cast<long>(c.most));
        EXPECT_EQ(f.names(), expected);
        // The fourth player is removed and added again, and gets the fourth name, Bee, back. A
        // name goes with the place in the list, not with how many players were ever added.
        f.setCount(4);
        f.s.run("tap butDel_form2\ntap butAdd_form2");
        EXPECT_EQ(f.names(), (std::vector<std::string>{"Samurai", "Wild Turtle", "Raging Pony", "Bee"}));
    }
}

TEST(PlayersScreen, ListPlacesItsEndAtTheSamePlaceOnceItScrolls) {
    PlayersFixture f;
    struct Case {
        size_t count;
        double dragHeight, contY;
    };
    // The drag area is 180 plus 50 for each player, so 7 players give 530. The list stands at 642
    // - 50 * count but never below 322 on the screen: 6 players would give 342 and stay at 322, 7
    // give 292 and 10 give 142.
    const Case cases[] = {{2, 280, 322}, {6, 480, 322}, {7, 530, 292}, {8, 580, 242}, {10, 680, 142}};
    for (Case c : cases) {
        f.setCount(c.count);
        EXPECT_EQ(f.cont().child("msk")->height(), c.dragHeight) << c.count;
        EXPECT_EQ(f.cont().y, c.contY) << c.count;
        auto& rows = f.cont().child("items")->children();
        ASSERT_EQ(rows.size(), c.count);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->x, 275);
            EXPECT_EQ(rows[i]->y, 50.0 * static_cast<double>(i));
            // The row drawn at a place must be the very object that the record at that index
            // points to, not just one that looks the same.
            EXPECT_EQ(rows[i].get(), f.g().arrayPlayers[i].clip);
        }
    }
}

TEST(PlayersScreen, DragMovesTheListOnlyAboveTheThreshold) {
    struct Case {
        const char* device;
        size_t count;
        double start, smallest;
    };
    // Equal start and 322 mean that the list fits and must not move at all. The threshold depends
    // on the device: 7 players already scroll on the shorter stage, while 9 still fit on the
    // taller one.
    const Case cases[] = {
        {"device width=1080 height=1920", 6, 322, 322},
        {"device width=1080 height=1920", 7, 292, 292},
        {"device width=1080 height=1920", 10, 142, 142},
        {"device width=1080 height=2340", 9, 322, 322},
    };
    for (const Case& c : cases) {
        PlayersFixture f{c.device};
        f.setCount(c.count);
        EXPECT_EQ(f.cont().y, c.start);
        auto& log = f.s.device().logLines;
        // Taken after setCount, so that only lines logged by the drag are looked at below.
        size_t before = log.size();
        // The pointer goes far past both ends, first down and then up, so the list has to stop at
        // its limits: 322 at the top, and the smallest y at the bottom.
        f.s.run("press 540 600\nmove 540 2000\nwait 20");
        EXPECT_EQ(f.cont().y, 322) << c.device << " " << c.count;
        f.s.run("move 540 -1000\nwait 20");
        EXPECT_EQ(f.cont().y, c.smallest) << c.device << " " << c.count;
        // The move after the release must not drag the list on.
        f.s.run("release 540 1850\nmove 540 1000\nwait 50");
        EXPECT_EQ(f.cont().y, c.smallest);
        // Every tick of the drag logs the count, whether the list moves or not.
        ASSERT_GE(log.size(), before + 2);
        EXPECT_EQ(log[before], "arrayPlayers.length: " + std::to_string(c.count));
        EXPECT_EQ(log.back(), "arrayPlayers.length: " + std::to_string(c.count));
    }
    // Moving by the pointer's travel: 10 players dragged down by 100 from their end place move
    // 100 on the screen, 50 in their panel, which is drawn at twice its size.
    PlayersFixture f;
    f.setCount(10);
    f.s.run("press 540 600\nmove 540 700\nwait 20\nrelease 540 700");
    EXPECT_EQ(f.cont().y, 192);
}

TEST(PlayersScreen, RoundCountStaysBetweenFiveAndFiftyAndLastsFromGameToGame) {
    PlayersFixture f;
    EXPECT_EQ(f.text("txtTimeRound_form2"), "15");
    // Each step carries on from the one before, and a tap changes the count by 5: 15 goes down to
    // 5, nine taps bring it to 50, and two more taps down leave 40. The single taps at 5 and 50
    // try to cross the limits.
    const struct {
        const char* taps;
        int32_t rounds;
    } steps[] = {
        {"tap butTimeMinus_form2\ntap butTimeMinus_form2", 5},
        {"tap butTimeMinus_form2", 5},
        {"tap butTimePlus_form2\ntap butTimePlus_form2\ntap butTimePlus_form2\ntap butTimePlus_form2\n"
         "tap butTimePlus_form2\ntap butTimePlus_form2\ntap butTimePlus_form2\ntap butTimePlus_form2\n"
         "tap butTimePlus_form2",
         50},
        {"tap butTimePlus_form2", 50},
        {"tap butTimeMinus_form2\ntap butTimeMinus_form2", 40},
    };
    for (auto& st : steps) {
        EXPECT_EQ(f.s.run(st.taps), "");
        EXPECT_EQ(f.g().roundScore, st.rounds);
        EXPECT_EQ(f.text("txtTimeRound_form2"), std::to_string(st.rounds));
    }
    // Back to the categories and forward again: the count stays, the players go back to two.
    f.s.run("tap butAdd_form2\ntap butBack6\nwait 300");
    EXPECT_EQ(f.g().currentFrame(), GameClip::kCategory);
    f.s.run("tap butOkCat5\nwait 300");
    EXPECT_EQ(f.g().currentFrame(), GameClip::kPlayers);
    EXPECT_EQ(f.g().arrayPlayers.size(), 2u);
    EXPECT_EQ(f.text("txtTimeRound_form2"), "40");
    // OK always starts round 1.
    f.g().nowRound = 7;
    f.s.run("tap butOkCat6");
    EXPECT_EQ(f.g().nowRound, 1);
    EXPECT_EQ(f.g().currentFrame(), GameClip::kRound);
    EXPECT_EQ(f.g().roundScore, 40);
}

// Wider than the average letter of the bold font we draw with (about 0.65 em).
struct WideMeasure : stage::TextMeasure {
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes. Бородач takes 14 bytes
    // but counts as 7; counting bytes would make Russian names twice as wide.
    static double chars(const std::string& s) {
        double n = 0;
        for (unsigned char c : s) n += (c & 0xc0) != 0x80;
        return n;
    }
    // Keeps the whole text on one line, so a name cannot pass by being wrapped.
    std::vector<std::string> wrap(const std::string& s, double, bool, double) override { return {s}; }
    double lineHeight(double size, bool) override { return size * 1.2; }
    // Every character counts as 0.72 of the size, so 24 characters at size 10 are 172.8 wide.
    double lineWidth(const std::string& s, double size, bool) override { return chars(s) * size * 0.72; }
};

TEST(PlayersScreen, EveryDefaultNameFitsItsRowsAtFullSize) {
    // The rows come straight from the art, with no screen around them. They must outlive the field
    // references taken from them below.
    std::unique_ptr<stage::DisplayObject> row = assets::makePlayerItem(10);
    std::unique_ptr<stage::DisplayObject> scoreRow = assets::makePlayerItem2();
    auto& nameField = dynamic_cast<stage::TextField&>(*row->child("txt"));
    auto& scoreName = dynamic_cast<stage::TextField&>(*scoreRow->child("nameTxt"));
    WideMeasure m;
    for (const char* lang : {"en", "ru", "de", "fr", "es", "pt", "it"}) {
        testing_support::Script s;
        s.run(std::string("device langs=") + lang + "\nstart\nanswer flag error");
        std::vector<std::string> names = s.game().arrayNamePlayers;
        names.push_back("Capitaine des Gros Jeux!");  // 24 characters
        for (const std::string& n : names) {
            // Getting the style's own size back means that the name was not shrunk to fit. Both
            // rows are checked, as the same name appears on the players screen and in the scores.
            EXPECT_EQ(stage::fittedTextSize(m, n, nameField.box(), nameField.style()), nameField.style().size) << n;
            EXPECT_EQ(stage::fittedTextSize(m, n, scoreName.box(), scoreName.style()), scoreName.style().size) << n;
        }
    }
}

}  // namespace
