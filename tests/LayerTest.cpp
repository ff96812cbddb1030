// Which parts of the picture are kept as layers, and when they are drawn again.
#include <gtest/gtest.h>

#include <cmath>

#include "stage/Shape.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/CountingRenderer.h"

namespace {

using testing_support::CountingRenderer;

// A screen like the round screen: a sky with a title, and a card that turns.
class LayerFixture : public ::testing::Test {
protected:
    LayerFixture() {
        auto& screen = s.add<stage::DisplayObject>("screen");
        screen.add<stage::Shape>("sky").rect({-400, -400, 1880, 2720}, stage::rgb(0x2b1055), stage::rgb(0x7597de));
        title = &screen.add<stage::TextField>("title", stage::Rect{0, 40, 1080, 100}, stage::TextStyle{}, "Round 1");
        card = &screen.add<stage::DisplayObject>("card");
        card->x = 540;
        card->y = 320;
        card->add<stage::Shape>("face").roundRect({-470, 0, 940, 1110}, 56, stage::rgb(0xffc94a));
        card->add<stage::TextField>("prompt", stage::Rect{-400, 80, 800, 950}, stage::TextStyle{}, "Name 3 fruits");
    }
    // One picture of the stage in a 540x960 window, a 60th of a second after the last.
    const CountingRenderer::Frame& draw(CountingRenderer& r) {
        r.nextFrame();
        s.drawPicture(r, window);
        clock += 1000.0 / 60;
        return r.frame;
    }
    double clock = 0;
    stage::Stage s{1080, 1920, [this] { return clock; }};
    stage::Transform window = stage::showAll(540, 960, 1080, 1920);
    stage::TextField* title = nullptr;
    stage::DisplayObject* card = nullptr;
};

}  // namespace

TEST_F(LayerFixture, ATurningCardIsOnePictureSqueezedOverOneBackdrop) {
    CountingRenderer r;
    const auto* f = &draw(r);
    EXPECT_EQ(f->layersDrawn, 0) << "a picture seen for the first time is drawn directly";
    EXPECT_GT(f->windowPolygons, 0);

    card->rotationY = 10;
    f = &draw(r);
    EXPECT_EQ(f->layersDrawn, 2);  // the sky with the title, and the card
    EXPECT_EQ(f->windowPolygons + f->windowTexts, 0);

    double widthAt20 = 0;
    for (double angle : {20.0, 40.0, 60.0, 80.0}) {
        card->rotationY = angle;
        f = &draw(r);
        SCOPED_TRACE(angle);
        EXPECT_EQ(f->layersDrawn, 0);
        EXPECT_EQ(f->windowPolygons + f->windowTexts, 0);
        ASSERT_EQ(f->composites.size(), 2u);
        // The backdrop fills the window, inside the stage's area; the card is squeezed about its axis.
        EXPECT_NEAR(f->composites[0].to.w, 540, 1e-9);
        EXPECT_NEAR(f->composites[0].clip.h, 960, 1e-9);
        stage::Rect c = f->composites[1].to;
        EXPECT_NEAR(c.x + c.w / 2, 270, 1.5);
        if (angle == 20) widthAt20 = c.w;
        else EXPECT_NEAR(c.w / widthAt20, std::cos(angle * M_PI / 180) / std::cos(20 * M_PI / 180), 1e-9);
    }
    // Past 90 degrees the card shows its mirrored side: drawn once, then squeezed again.
    int drawn = 0;
    for (double angle : {100.0, 130.0, 160.0, 180.0}) {
        card->rotationY = angle;
        drawn += draw(r).layersDrawn;
    }
    EXPECT_EQ(drawn, 1);
}

TEST_F(LayerFixture, AChangeDrawsItsLayerAgainAndThePictureSettles) {
    CountingRenderer r;
    draw(r);
    draw(r);
    EXPECT_EQ(draw(r).layersDrawn, 0);
    ASSERT_EQ(r.frame.composites.size(), 1u) << "a still picture is one layer";

    // The frame of the change draws the title directly and what stands beside it as layers;
    // the next one joins them into one picture again.
    title->setText("Round 2");
    int drawn = 0;
    for (int i = 0; i < 3; ++i) drawn += draw(r).layersDrawn;
    EXPECT_GE(drawn, 1);
    EXPECT_LE(drawn, 3);
    EXPECT_EQ(draw(r).layersDrawn, 0);
    EXPECT_EQ(r.frame.windowPolygons + r.frame.windowTexts, 0);

    // A renderer that lost its layers (a new window size) gets them drawn again.
    r.forgetLayers();
    EXPECT_EQ(draw(r).layersDrawn, 1);
}

TEST_F(LayerFixture, AClockThatTicksStaysOutOfTheBackdrop) {
    CountingRenderer r;
    draw(r);
    int drawn = 0;
    // A second's tick for five seconds, frames in between (the card turning keeps them coming).
    for (int frame = 1; frame <= 300; ++frame) {
        if (frame % 60 == 0) title->setText(std::to_string(5 - frame / 60));
        card->rotationY = frame % 2 ? 5 : 10;
        int n = draw(r).layersDrawn;
        if (frame > 120) drawn += n;
    }
    // Once it ticks, only its own small picture is drawn at each tick, never the sky again.
    EXPECT_LE(drawn, 3);
}

TEST_F(LayerFixture, AListMovesUnderItsMaskAsOnePicture) {
    auto& panel = s.add<stage::DisplayObject>("panel");
    auto& view = panel.add<stage::Shape>("msk");
    view.rect({100, 400, 880, 800}, stage::rgb(0xffffff));
    auto& cont = panel.add<stage::DisplayObject>("cont");
    cont.setMask(&view);
    for (int i = 0; i < 30; ++i) {
        auto& row = cont.add<stage::Shape>("row");
        row.rect({100, 400 + 100.0 * i, 880, 90}, stage::rgb(0xb9b3d6));
    }
    CountingRenderer r;
    draw(r);
    int drawn = 0;
    for (int step = 1; step <= 40; ++step) {
        cont.y = -10.0 * step;  // dragged up, 5 window pixels a frame
        const auto& f = draw(r);
        if (step > 1) drawn += f.layersDrawn;
        ASSERT_FALSE(f.composites.empty());
        // The content is composited under the view mask, at its new place.
        const auto& c = f.composites.back();
        EXPECT_NEAR(c.clip.y, 200, 1e-9);
        EXPECT_NEAR(c.clip.h, 400, 1e-9);
        EXPECT_EQ(f.windowPolygons, 0);
    }
    // Drawn again once when it first left what was drawn of it, with room to move on.
    EXPECT_LE(drawn, 1);
}

TEST_F(LayerFixture, ATranslucentGroupIsDrawnAsItsPartsWouldBe) {
    auto& group = s.add<stage::DisplayObject>("group");
    group.alpha = 0.5;
    auto& a = group.add<stage::Shape>("a");
    a.rect({100, 100, 400, 400}, stage::rgb(0xff0000));
    auto& b = group.add<stage::Shape>("b");
    b.rect({300, 300, 400, 400}, stage::rgb(0x0000ff));
    CountingRenderer r;
    draw(r);
    const auto& f = draw(r);
    ASSERT_GT(f.layersDrawn, 0);
    // Each part keeps the group's alpha, as when drawn directly: overlaps stay as they were.
    ASSERT_GE(f.layerColors.size(), 2u);
    EXPECT_EQ(f.layerColors[f.layerColors.size() - 2].a, 128);
    EXPECT_EQ(f.layerColors.back().a, 128);
}

TEST_F(LayerFixture, WithoutLayersEveryPictureIsDrawnWhole) {
    CountingRenderer r(false);
    for (int i = 0; i < 3; ++i) {
        const auto& f = draw(r);
        EXPECT_GT(f.windowPolygons, 0);
        EXPECT_EQ(f.windowTexts, 2);
        EXPECT_TRUE(f.composites.empty());
    }
}
