/*
 * Drives the paged rules clip. The constructor builds the art, keeps pointers to the shared
 * controls and gives each page a frame script that calls pageSetup(), so every page change, by
 * swipe or from the rules screen, goes through the same placement code.
 */
#include "game/RulesClip.h"

#include "assets/RulesArt.h"
#include "game/GameClip.h"
#include "stage/Stage.h"

namespace game {

namespace {
// Places of the tall layout, in the clip's own coordinates.
constexpr double kTallButtonY = 1100;
// Relative to the clip, so a negative y is above the clip's origin.
constexpr double kTallTitleY = -100;
constexpr double kTallPointsY = 1150;
}  // namespace

RulesClip::RulesClip(GameClip& game) : stage::Clip("formRules", kPages), g_(game) {
    assets::buildRulesArt(*this);
    butExit_ = child("butExit");
    butExit2_ = child("butExit2");
    butFeedback_ = child("butFeedback");
    msk_ = child("msk");
    points_ = dynamic_cast<stage::Clip*>(child("points"));
    // The page number is captured by value, since the script runs long after the loop variable is
    // gone.
    for (int page = 1; page <= kPages; ++page) setFrameScript(page, [this, page] { pageSetup(page); });
}

stage::DisplayObject& RulesClip::txt1(int page) { return *frameLayer(page).child("txt1"); }
stage::DisplayObject& RulesClip::txt2(int page) { return *frameLayer(page).child("txt2"); }

// Controls are shared between pages and keep their last position, so a page has to move away
// whatever the page before it may have left in view.
void RulesClip::pageSetup(int page) {
    const bool tall = g_.flagIphoneX == 1;
    switch (page) {
        case 1:
            if (stage::Stage* s = stage()) s->enableGestures();
            msk_->on(stage::PointerAction::Swipe, "onSwipeMskRules",
                     [this](const stage::PointerEvent& e) { onSwipeMskRules(e); });
            stop();
            butExit_->x = -700;
            break;
        case 2:
            butExit_->x = -800;
            butFeedback_->x = -800;
            break;
        case 3:
            butExit_->x = 183;
            butFeedback_->x = 183;
            break;
        default:
            butExit_->x = -700;
            butFeedback_->x = -700;
            butExit2_->x = 181;
            break;
    }
    assets::showVariant(frameLayer(page), "txt1", g_.lang);
    assets::showVariant(frameLayer(page), "txt2", g_.lang);
    if (points_) points_->gotoAndStop(page);
    if (tall) {
        butExit2_->y = kTallButtonY;
        txt1(page).y = kTallTitleY;
        if (page <= 3) points_->y = kTallPointsY;
        if (page == 3) butExit_->y = kTallButtonY;
    }
    // Runs on each entry to page 4, and only where the device supports it.
    if (page == 4 && g_.device.reviewSupported()) g_.device.requestReview();
}

void RulesClip::onSwipeMskRules(const stage::PointerEvent& e) {
    // The test that leaves page 2 comes first in each pair, so one swipe turns one page.
    if (e.direction == -1) {
        // Were page 1 tested first, a left swipe there would reach page 2 and then pass this test
        // too, ending on page 3.
        if (currentFrame() == 2) gotoAndStop(3);
        if (currentFrame() == 1) gotoAndStop(2);
    } else if (e.direction == 1) {
        if (currentFrame() == 2) gotoAndStop(1);
        if (currentFrame() == 3) gotoAndStop(2);
    }
}

}  // namespace game
