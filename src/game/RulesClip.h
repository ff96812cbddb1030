#pragma once

#include "stage/Clip.h"
#include "stage/Events.h"

namespace game {

class GameClip;

// The rules clip: four pages, turned by horizontal swipes over its swipe area. Entering a page
// runs that page's set-up, which places the buttons for the page, shows the page's texts in the
// current language and, on the tall layout, moves some controls. A button a page does not offer
// is moved off the stage.
class RulesClip : public stage::Clip {
public:
    static constexpr int kPages = 4;

    explicit RulesClip(GameClip& game);

    // The swipe handler of `msk`: -1 (toward the left) turns to the next page, +1 to the previous
    // one; page 4 and any other direction turn nothing.
    void onSwipeMskRules(const stage::PointerEvent& e);

    stage::DisplayObject& butExit() const { return *butExit_; }
    stage::DisplayObject& butExit2() const { return *butExit2_; }
    stage::DisplayObject& butFeedback() const { return *butFeedback_; }
    stage::DisplayObject& msk() const { return *msk_; }
    stage::DisplayObject& points() const { return *points_; }
    // The texts of a page (1 to 4).
    stage::DisplayObject& txt1(int page);
    stage::DisplayObject& txt2(int page);

private:
    void pageSetup(int page);
    GameClip& g_;
    stage::DisplayObject* butExit_ = nullptr;
    stage::DisplayObject* butExit2_ = nullptr;
    stage::DisplayObject* butFeedback_ = nullptr;
    stage::DisplayObject* msk_ = nullptr;
    stage::Clip* points_ = nullptr;
};

}  // namespace game
