/*
 * Checks the stage toolkit on its own, without the game: pointer hits, named handlers, clip
 * frames, timers, delays, rotation tweens, window scaling and swipes. The stage asks a function
 * for the time, and the tests hand it one that reads a plain variable. Time therefore moves only
 * when a test changes that variable, and due work runs only when the test then calls runDue() or
 * frameTick(). That makes the order of callbacks exact and keeps real waiting out.
 */
#include <gtest/gtest.h>

#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/Timer.h"

namespace {

// `clock` stands before `s` so that it is already initialised when the stage is built with a
// function that reads it.
struct StageFixture : ::testing::Test {
    double clock = 0;
    stage::Stage s{1080, 1920, [this] { return clock; }};
    // The clock is set before the due work runs, so callbacks that read it see the new time.
    void advanceTo(double t) {
        clock = t;
        s.runDue(t);
    }
};

stage::Shape& box(stage::DisplayObject& parent, const std::string& name, stage::Rect r) {
    auto& b = parent.add<stage::Shape>(name);
    b.rect(r, stage::rgb(0xffffff));
    return b;
}

TEST_F(StageFixture, HiddenAndHitlessObjectsTakeNoPointer) {
    auto& under = box(s, "under", {0, 0, 100, 100});
    auto& over = box(s, "over", {0, 0, 100, 100});
    // Both boxes cover the point, and the one added later lies on top.
    EXPECT_EQ(s.hitTest({50, 50}), &over);
    over.visible = false;
    EXPECT_EQ(s.hitTest({50, 50}), &under);
    over.visible = true;
    // Switching off the mouse lets the pointer fall through to the box below, just as hiding does.
    over.mouseEnabled = false;
    EXPECT_EQ(s.hitTest({50, 50}), &under);
    // Empty space gives null, not the stage itself.
    EXPECT_EQ(s.hitTest({150, 50}), nullptr);
}

TEST_F(StageFixture, TapNeedsPressAndReleaseOnTheSameObject) {
    auto& a = box(s, "a", {0, 0, 100, 100});
    box(s, "b", {200, 0, 100, 100});
    int taps = 0;
    a.on(stage::PointerAction::Tap, "count", [&](const stage::PointerEvent&) { ++taps; });
    s.pointerDown({50, 50});
    s.pointerUp({250, 50});
    EXPECT_EQ(taps, 0);
    s.pointerDown({50, 50});
    // The release may be at another point, (60,60) after (50,50), as long as the same object is
    // under it.
    s.pointerUp({60, 60});
    EXPECT_EQ(taps, 1);
}

TEST_F(StageFixture, AttachingTwiceKeepsOneHandlerAndEventsBubble) {
    auto& parent = s.add<stage::DisplayObject>("parent");
    auto& a = box(parent, "a", {0, 0, 100, 100});
    int calls = 0;
    std::string target;
    // The handler's name is its key: three calls with "h" leave one handler, so one press counts
    // once.
    for (int i = 0; i < 3; ++i)
        parent.on(stage::PointerAction::Press, "h", [&](const stage::PointerEvent& e) {
            ++calls;
            target = e.target->name();
        });
    // The press lands on the child and bubbles up to the parent's handler, while the event's
    // target stays the child.
    s.pointerDown({10, 10});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(target, "a");
    parent.off(stage::PointerAction::Press, "h");
    // Removing a name that is already gone must do nothing.
    parent.off(stage::PointerAction::Press, "h");
    s.pointerDown({10, 10});
    EXPECT_EQ(calls, 1);
    (void)a;
}

TEST_F(StageFixture, ClipRunsSetUpOnEveryEntryAndPlaysOnFrameTicks) {
    auto& c = s.add<stage::Clip>("c", 3);
    std::vector<int> entered;
    // `f` is captured by value because the loop changes it; the rest is captured by reference.
    // Setting a script on the frame the clip already shows does not run it, so the record below
    // starts with 2, not 1.
    for (int f = 1; f <= 3; ++f) c.setFrameScript(f, [&, f] { entered.push_back(f); });
    auto& onTwo = c.addOnFrame<stage::Shape>(2, "onTwo");
    c.gotoAndStop(2);
    EXPECT_TRUE(onTwo.visible);
    c.gotoAndStop(1);
    EXPECT_FALSE(onTwo.visible);
    c.play();
    EXPECT_TRUE(s.needsFrames());
    // Playing starts from frame 1, so the two ticks enter 2 and then 3. The clip is stopped before
    // a third tick could move it again.
    s.frameTick();
    s.frameTick();
    c.stop();
    EXPECT_FALSE(s.needsFrames());
    EXPECT_EQ(entered, (std::vector<int>{2, 1, 2, 3}));
}

TEST_F(StageFixture, TimerTicksThenCompletesRightAfterTheLastTick) {
    stage::Timer t(s, 1000, 5);
    std::vector<std::string> seen;
    t.onTick = [&] { seen.push_back("tick" + std::to_string(static_cast<int>(clock))); };
    t.onComplete = [&] { seen.push_back("done" + std::to_string(static_cast<int>(clock))); };
    t.start();
    advanceTo(4999);
    // One call catches up on the ticks due at 1000, 2000, 3000 and 4000. Their labels would all
    // read 4999, the clock at that moment, so only the number is checked.
    EXPECT_EQ(seen.size(), 4u);
    advanceTo(5000);
    // Five ticks and one completion, both last ones at the same clock time.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[4], "tick5000");
    EXPECT_EQ(seen[5], "done5000");
    advanceTo(10000);
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(StageFixture, DelaysRunInTimeOrderAndCanBeCancelled) {
    std::string order;
    s.delay(20, [&] { order += "b"; });
    s.delay(10, [&] { order += "a"; });
    // Due between the other two, so it would show up as "axb" if the cancel failed.
    auto id = s.delay(15, [&] { order += "x"; });
    s.cancel(id);
    advanceTo(100);
    EXPECT_EQ(order, "ab");
    // A negative deadline means that nothing is waiting.
    EXPECT_LT(s.nextDeadline(), 0);
}

TEST_F(StageFixture, RotationTweenTakesTheShorterWayAndEndsOnTarget) {
    struct Case {
        double from, to, end;
    };
    // The end value is the start plus the shorter turn and is not brought back into 0 to 360. From
    // 350 to 10 the turn is +20 and ends at 370; from 10 to 350 it is -20 and ends at -10.
    for (Case c : {Case{1, 180, 180}, Case{180, 1, 1}, Case{350, 10, 370}, Case{10, 350, -10}}) {
        auto& o = s.add<stage::DisplayObject>("o");
        o.rotationY = c.from;
        s.tweenRotationY(o, c.to, 1000);
        clock += 500;
        s.frameTick();
        double mid = o.rotationY;
        // The product is positive only if the object has moved, and towards the end value.
        EXPECT_TRUE((mid - c.from) * (c.end - c.from) > 0) << c.from << "->" << c.to;
        clock += 500;
        s.frameTick();
        EXPECT_DOUBLE_EQ(o.rotationY, c.end);
        EXPECT_FALSE(s.tweening());
    }
}

// The scale is the smaller of the two window-to-stage ratios. For 1080x2340 that is 1, and the
// spare 420 pixels split into 210 above and below, so window y 0 is stage y -210.
TEST(ShowAll, MapsWindowToStageKeepingProportions) {
    // A tall phone: the stage fills the width and leaves borders above and below.
    stage::Transform t = stage::showAll(1080, 2340, 1080, 1920);
    EXPECT_DOUBLE_EQ(t.sx, 1.0);
    EXPECT_DOUBLE_EQ(t.ty, 210.0);
    stage::Point p = t.invert({540, 0});
    EXPECT_DOUBLE_EQ(p.y, -210.0);
    // A wide window: borders left and right, one scale for both axes.
    t = stage::showAll(1920, 1080, 1080, 1920);
    // The ratios are about 1.78 and 0.5625, and the smaller serves both axes.
    EXPECT_DOUBLE_EQ(t.sx, t.sy);
    EXPECT_DOUBLE_EQ(t.sx, 1080.0 / 1920.0);
    EXPECT_GT(t.tx, 0);
}

}  // namespace

namespace {

TEST(StageSwipe, GoesToTheSwipeAreaEvenUnderAButton) {
    double clock = 0;
    stage::Stage s{1080, 1920, [&] { return clock; }};
    auto& area = s.add<stage::Shape>("msk");
    area.rect({0, 0, 1080, 1920}, stage::rgb(0));
    auto& button = s.add<stage::Shape>("button");
    button.rect({100, 100, 400, 200}, stage::rgb(0xffffff));
    std::vector<int> seen;
    area.on(stage::PointerAction::Swipe, "pages", [&](const stage::PointerEvent& e) { seen.push_back(e.direction); });
    // This swipe is dropped, not kept for later: the final list holds just the two swipes made
    // after enableGestures().
    s.swipe({200, 150}, -1);
    EXPECT_TRUE(seen.empty()) << "swipes wait for gesture input to be switched on";
    s.enableGestures();
    // The point lies on the button, which covers the area and has no swipe handler; the area must
    // still get the swipe.
    s.swipe({200, 150}, -1);
    s.swipe({800, 1500}, 1);
    EXPECT_EQ(seen, (std::vector<int>{-1, 1}));
}

}  // namespace
