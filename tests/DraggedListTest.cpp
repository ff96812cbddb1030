#include <gtest/gtest.h>

#include "game/DraggedList.h"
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

TEST(DraggedList, OnlyAReleaseThatTheGameHearsEndsTheDrag) {
    ListFixture f;
    f.run("press 500 500\nmove 500 480\nwait 20");
    EXPECT_TRUE(f.list->dragging());
    // A second press during the drag starts nothing: the press is still measured from 500.
    f.run("press 500 480\nmove 500 470\nwait 20");
    EXPECT_EQ(f.content->y, 292);
    // A release outside everything of the game is not heard: the drag goes on.
    f.s.game().child("below")->visible = false;
    f.run("release 500 1500\nmove 500 460\nwait 20");
    EXPECT_TRUE(f.list->dragging());
    EXPECT_EQ(f.content->y, 282);
    // A release on any part of the game ends it, and moves nothing.
    f.s.game().child("below")->visible = true;
    f.run("release 500 1500\nmove 500 100\nwait 50");
    EXPECT_FALSE(f.list->dragging());
    EXPECT_EQ(f.content->y, 282);
    EXPECT_FALSE(f.s.runner().launch()->stage().needsFrames());
    // The press works again, from where the list stands.
    f.run("press 500 100\nmove 500 90\nwait 20\nrelease 500 90");
    EXPECT_EQ(f.content->y, 272);
}

}  // namespace
