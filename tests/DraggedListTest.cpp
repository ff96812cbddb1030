#include <gtest/gtest.h>

#include "game/DraggedList.h"
#include "game/PlayersScreen.h"
#include "stage/Shape.h"
#include "stage/Stage.h"
#include "support/Script.h"

namespace {

using game::DraggedList;
using game::GameClip;

// A bare list on the game clip, with the screen's own art hidden: the press area covers the
// upper half of the stage, and a plain object of the game covers the lower half.
struct ListFixture {
    testing_support::Script s;
    stage::Shape* area = nullptr;
    stage::DisplayObject* content = nullptr;
    bool moving = true;
    double smallest = 0;
    int ticks = 0;
    std::unique_ptr<DraggedList> list;

    ListFixture() {
        s.run("start\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20");
        GameClip& g = s.game();
        g.frameLayer(g.currentFrame()).visible = false;
        content = &g.add<stage::DisplayObject>("cont");
        content->y = 322;
        area = &g.add<stage::Shape>("area");
        area->rect({0, 0, 1080, 960}, stage::rgb(0xffffff));
        g.add<stage::Shape>("below").rect({0, 960, 1080, 960}, stage::rgb(0x000000));
        DraggedList::Config c;
        c.press = "down";
        c.follower = "live";
        c.release = "up";
        c.moving = [this] { return moving; };
        c.smallestY = [this] { return smallest; };
        c.onTick = [this] { ++ticks; };
        list = std::make_unique<DraggedList>(g, *area, *content, std::move(c));
        list->attachPress();
    }
    void run(const std::string& lines) { EXPECT_EQ(s.run(lines), ""); }
};

TEST(DraggedList, FollowsThePointerFromThePressAndReadsItsConditionsAtEveryTick) {
    ListFixture f;
    f.run("press 500 500\nmove 500 450\nwait 20");
    EXPECT_EQ(f.content->y, 272);
    f.moving = false;
    f.run("move 500 400\nwait 20");
    EXPECT_EQ(f.content->y, 272);  // the condition stops the list where it is
    int ticks = f.ticks;
    f.run("wait 100");
    EXPECT_GT(f.ticks, ticks);     // but the follower still runs
    f.moving = true;
    f.smallest = 300;
    f.run("wait 20");
    EXPECT_EQ(f.content->y, 300);  // the smallest y is read afresh
    f.run("move 500 900\nwait 20");
    EXPECT_EQ(f.content->y, 322);
}

TEST(DraggedList, AnyReleaseEndsTheDrag) {
    ListFixture f;
    f.run("press 500 500\nmove 500 480\nwait 20");
    EXPECT_TRUE(f.list->dragging());
    // A second press during the drag starts nothing: the press is still measured from 500.
    f.run("press 500 480\nmove 500 470\nwait 20");
    EXPECT_EQ(f.content->y, 292);
    // A release outside everything of the game ends it too, and moves nothing: a later hover
    // must not drag the list.
    f.s.game().child("below")->visible = false;
    f.run("move 500 460\nwait 20\nrelease 500 1500\nmove 500 100\nwait 50");
    EXPECT_FALSE(f.list->dragging());
    EXPECT_EQ(f.content->y, 282);
    EXPECT_FALSE(f.s.runner().launch()->stage().needsFrames());
    // The press works again, from where the list stands.
    f.run("press 500 100\nmove 500 90\nwait 20\nrelease 500 90");
    EXPECT_EQ(f.content->y, 272);
}

// The three lists of the game, dragged on their screens: the rows move exactly as far as the
// pointer on the screen, whatever size their panel is drawn at.
TEST(DraggedList, RowsMoveWithThePointerOnScreen) {
    struct Case {
        const char* list;
        const char* device;
        size_t players;
        double pressY, dy;
    } cases[] = {
        {"category", "device width=1080 height=1920", 2, 486, -40},
        {"category", "device width=1080 height=2340", 2, 546, -40},
        {"players", "device width=1080 height=1920", 10, 600, 40},
        {"scores", "device width=1080 height=1920", 8, 500, -40},
        {"scores", "device width=1080 height=2340", 9, 500, -40},
    };
    for (const Case& c : cases) {
        testing_support::Script s;
        s.run(std::string(c.device) + "\nstart\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20");
        GameClip& g = s.game();
        std::string list = c.list;
        stage::DisplayObject* row = nullptr;
        if (list == "category") {
            g.showScreen(GameClip::kCategory);
            row = g.frameLayer(GameClip::kCategory).find("menuClip.formAddZadanie.cont.items.cat1");
        } else if (list == "players") {
            g.showScreen(GameClip::kPlayers);
            while (g.arrayPlayers.size() < c.players) g.playersScreen().clickButAdd_form2();
            row = g.frameLayer(GameClip::kPlayers).find("formAddPlayers.cont.items")->children().front().get();
        } else {
            g.arrayPlayers.clear();
            for (size_t i = 0; i < c.players; ++i) g.arrayPlayers.push_back({nullptr, "P" + std::to_string(i), 0});
            g.nowRound = 1;
            g.showScreen(GameClip::kResults);
            row = g.frameLayer(GameClip::kResults).find("formAddPlayers2.cont.items")->children().front().get();
        }
        ASSERT_NE(row, nullptr) << c.list;
        double before = row->stageBounds().y;
        std::string x = " 540 ";
        EXPECT_EQ(s.run("press" + x + std::to_string(c.pressY) + "\nmove" + x + std::to_string(c.pressY + c.dy / 2) +
                        "\nmove" + x + std::to_string(c.pressY + c.dy) + "\nwait 20\nrelease" + x +
                        std::to_string(c.pressY + c.dy)),
                  "");
        EXPECT_NEAR(row->stageBounds().y - before, c.dy, 1e-6) << c.list << " " << c.device;
    }
}

}  // namespace
