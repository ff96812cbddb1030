#include <gtest/gtest.h>

#include "game/CategoryScreen.h"
#include "support/Script.h"

namespace {

using game::GameClip;

// A launch that has loaded its names and deck and stands on the category screen.
struct CategoryFixture {
    testing_support::Script s;
    explicit CategoryFixture(const std::string& device = "") {
        s.run(device + "\nstart\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20");
        g().showScreen(GameClip::kCategory);
    }
    GameClip& g() { return s.game(); }
    stage::DisplayObject& cont() { return *g().frameLayer(GameClip::kCategory).find("menuClip.formAddZadanie.cont"); }
    // The look an item shows: 0 off, 1 on, -1 when its parts disagree.
    int look(int n) {
        stage::DisplayObject* item = cont().find("items.cat" + std::to_string(n));
        auto frame = [&](const char* part) { return dynamic_cast<stage::Clip&>(*item->child(part)).currentFrame(); };
        int fon = frame("fon") - 1, mark = frame("mark") - 1, state = frame("txtState") - 1;
        if (fon != mark || state != fon * 7 + g().lang) return -1;
        return fon;
    }
    std::vector<int> looks() {
        std::vector<int> v;
        for (int n = 1; n <= 8; ++n) v.push_back(look(n));
        return v;
    }
    std::vector<int> switches() { return {g().onOffMenu.begin() + 1, g().onOffMenu.end()}; }
    // The stage y of the middle of item n while the menu stands at its top position.
    static double itemY(int n) { return 290 + 136 * n + 60; }
};

TEST(CategoryMenu, OnlyBasicAtFirstAndNeverTheLastOneOff) {
    CategoryFixture f;
    EXPECT_EQ(f.looks(), (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0}));
    struct Step {
        const char* tap;
        std::vector<int> after;
    };
    const Step steps[] = {
        {"mskCat1", {1, 0, 0, 0, 0, 0, 0, 0}},  // the only one on stays on
        {"mskCat3", {1, 0, 1, 0, 0, 0, 0, 0}},
        {"mskCat1", {0, 0, 1, 0, 0, 0, 0, 0}},
        {"mskCat3", {0, 0, 1, 0, 0, 0, 0, 0}},
        {"mskCat2", {0, 1, 1, 0, 0, 0, 0, 0}},
        {"mskCat3", {0, 1, 0, 0, 0, 0, 0, 0}},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(f.s.run(std::string("tap ") + st.tap), "");
        EXPECT_EQ(f.switches(), st.after) << st.tap;
        EXPECT_EQ(f.looks(), st.after) << st.tap;
        EXPECT_EQ(f.g().currentFrame(), GameClip::kCategory);
    }
}

TEST(CategoryMenu, ChoicesLastFromGameToGame) {
    CategoryFixture f{"device langs=de-DE"};
    f.g().categoryScreen().clickItem(3);
    f.g().categoryScreen().clickItem(8);
    f.g().categoryScreen().clickItem(1);
    f.s.run("tap butOkCat5");
    ASSERT_EQ(f.g().currentFrame(), GameClip::kPlayers);
    f.g().showScreen(GameClip::kResults);
    f.g().showScreen(GameClip::kCategory);
    const std::vector<int> expected{0, 0, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(f.switches(), expected);
    EXPECT_EQ(f.looks(), expected);
    auto& label = dynamic_cast<stage::Clip&>(*f.cont().find("items.cat3.nam"));
    EXPECT_EQ(label.currentFrame(), 3);  // German
}

TEST(CategoryMenu, OkBuildsThePoolFromTheListsThatAreOnInCategoryOrder) {
    struct Case {
        std::vector<int> on;
        std::vector<std::string> pool;
    };
    const Case cases[] = {
        {{1}, {"b1", "b2", "dup"}},
        {{1, 4}, {"b1", "b2", "dup", "k1", "dup"}},
        {{8, 3}, {"m1", "n1", "n2"}},
        {{1, 2, 3, 4, 5, 6, 7, 8},
         {"b1", "b2", "dup", "g1", "m1", "k1", "dup", "a1", "f1", "s1", "s2", "s3", "n1", "n2"}},
    };
    for (const Case& c : cases) {
        CategoryFixture f;
        GameClip& g = f.g();
        g.arrayBasic = {"b1", "b2", "dup"};
        g.arrayBig = {"g1"};
        g.arrayMusic = {"m1"};
        g.arrayKids = {"k1", "dup"};
        g.arrayAdult = {"a1"};
        g.arrayFun = {"f1"};
        g.arraySchool = {"s1", "s2", "s3"};
        g.arrayNature = {"n1", "n2"};
        g.nowArray = {"left over"};
        g.onOffMenu = {};
        for (int n : c.on) g.onOffMenu[static_cast<size_t>(n)] = 1;
        // Item taps leave the pool alone.
        g.categoryScreen().clickItem(5);
        g.categoryScreen().clickItem(5);
        EXPECT_EQ(g.nowArray, std::vector<std::string>{"left over"});
        f.s.run("tap butOkCat5");
        EXPECT_EQ(g.nowArray, c.pool) << c.on.size();
        EXPECT_EQ(g.arraySchool.size(), 3u);
        EXPECT_EQ(g.currentFrame(), GameClip::kPlayers);
    }
}

TEST(CategoryMenu, MoreGamesOpensTheStorePageAndSwitchesNothing) {
    CategoryFixture f;
    f.g().categoryScreen().clickItem(3);
    f.s.run("tap mskCat0");
    ASSERT_EQ(f.s.device().opened.size(), 1u);
    EXPECT_EQ(f.s.device().opened[0], f.g().settings.storePage + " _blank");
    EXPECT_EQ(f.switches(), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.looks(), (std::vector<int>{1, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.g().currentFrame(), GameClip::kCategory);
}

TEST(CategoryMenu, TapWithoutMoveSwitchesAndAnyMoveMakesItADrag) {
    CategoryFixture f;
    auto& log = f.s.device().logLines;
    double y = CategoryFixture::itemY(2);

    // A tap: the item switches once, "CLICK" names the hit area, the menu stays put.
    size_t before = log.size();
    f.s.run("press 500 " + std::to_string(y) + "\nwait 50\nrelease 500 " + std::to_string(y) + "\nwait 50");
    EXPECT_EQ(f.g().onOffMenu[2], 1);
    EXPECT_EQ(f.cont().y, 322);
    EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()),
              std::vector<std::string>{"CLICKmskCat2"});

    // A tap released on something that is no hit area (the gap between two items) does nothing more.
    before = log.size();
    f.s.run("press 500 " + std::to_string(y) + "\nrelease 500 " + std::to_string(290 + 136 * 3 - 8));
    EXPECT_EQ(std::vector<std::string>(log.begin() + static_cast<long>(before), log.end()),
              std::vector<std::string>{"CLICKfonCat"});
    EXPECT_EQ(f.switches(), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));

    // A move that goes nowhere still makes the gesture a drag: no tap.
    for (double dy : {0.0, -1.0, -200.0}) {
        before = log.size();
        std::string at = "500 " + std::to_string(y);
        f.s.run("press " + at + "\nmove 500 " + std::to_string(y + dy) + "\nwait 50\nrelease " + at + "\nwait 50");
        EXPECT_EQ(f.g().onOffMenu[2], 1) << dy;
        EXPECT_EQ(log[before], "MOUSE_MOVE");
        EXPECT_EQ(log.size(), before + 1) << dy;
        EXPECT_EQ(f.g().clickCheck, 0);
    }
    // The release itself moves nothing: the menu stays where the last tick put it.
    EXPECT_EQ(f.cont().y, 322 - 1 - 200);
}

TEST(CategoryMenu, DragFollowsThePointerBetweenTheLimits) {
    struct Case {
        const char* device;
        double smallest;
    };
    for (Case c : {Case{"device width=1080 height=1920", -120}, Case{"device width=1080 height=2340", -50}}) {
        CategoryFixture f{c.device};
        // The tall layout shows the menu 60 units lower.
        double y = f.g().flagIphoneX == 1 ? CategoryFixture::itemY(1) + 60 : CategoryFixture::itemY(1);
        auto at = [&](double dy) { return "500 " + std::to_string(y + dy); };
        f.s.run("press " + at(0) + "\nmove " + at(-100) + "\nwait 20");
        EXPECT_EQ(f.cont().y, 222) << c.device;
        f.s.run("move " + at(-2000) + "\nwait 20");
        EXPECT_EQ(f.cont().y, c.smallest) << c.device;
        // The first category has gone up out of the menu's view, though not off the screen: no
        // finger can tap it there, and the script drivers say so instead of tapping nothing.
        EXPECT_EQ(f.s.run("tap mskCat1"), "{\"error\":\"line 1: mskCat1 is outside its view\"}\n") << c.device;
        f.s.run("move " + at(2000) + "\nwait 20");
        EXPECT_EQ(f.cont().y, 322) << c.device;
        // Released far from the list: the drag ends where the last tick put the menu.
        f.s.run("move " + at(-150) + "\nwait 20\nrelease 540 1900\nmove 540 100\nwait 100");
        EXPECT_EQ(f.cont().y, 172) << c.device;
        EXPECT_FALSE(f.s.runner().launch()->stage().needsFrames());
        // The next gesture starts from there.
        f.s.run("press " + at(0) + "\nmove " + at(-30) + "\nwait 20\nrelease " + at(-30));
        EXPECT_EQ(f.cont().y, 142) << c.device;
    }
}

TEST(CategoryMenu, OkBeforeAnyAnswerLoadsTheNamesAndDeckFirst) {
    testing_support::Script s;
    s.run("device langs=en-GB\nstart\nanswer task ok x\nwait 20");
    GameClip& g = s.game();
    ASSERT_EQ(g.initLangRuns, 0);
    ASSERT_TRUE(g.arrayBasic.empty());
    g.showScreen(GameClip::kCategory);
    s.run("tap butOkCat5");
    EXPECT_EQ(g.currentFrame(), GameClip::kPlayers);
    EXPECT_EQ(g.initLangRuns, 1);
    ASSERT_FALSE(g.arrayBasic.empty());
    EXPECT_EQ(g.nowArray, g.arrayBasic);
    ASSERT_EQ(g.arrayPlayers.size(), 2u);
    EXPECT_EQ(g.arrayPlayers[0].txtNames, "Samurai");
    EXPECT_EQ(g.arrayPlayers[1].txtNames, "Wild Turtle");
    // A later answer still reloads, and changes nothing of the game under way.
    s.run("answer flag ok <a>1</a>");
    EXPECT_EQ(g.initLangRuns, 2);
    EXPECT_EQ(g.timeTest, 1);
    EXPECT_EQ(g.arrayPlayers[0].txtNames, "Samurai");
    // Once loaded, OK does not load again.
    g.showScreen(GameClip::kCategory);
    s.run("tap butOkCat5");
    EXPECT_EQ(g.initLangRuns, 2);
}

}  // namespace
