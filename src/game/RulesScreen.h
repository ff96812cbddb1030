#pragma once

#include "game/Screen.h"
#include "stage/Events.h"

namespace game {

class GameClip;
class RulesClip;

// The rules screen: the rules clip "formRules" on a full-stage background. The exit button on
// page 3 leads to page 4, the second exit button on page 4 to the category screen, and the
// feedback button opens a new mail to the support address.
class RulesScreen : public Screen {
public:
    explicit RulesScreen(GameClip& game);
    void setup() override;

    void clickExitRules(const stage::PointerEvent& e);
    void clickExitRules2(const stage::PointerEvent& e);
    void clickButFeedbackMail(const stage::PointerEvent& e);

    RulesClip& formRules() const { return *formRules_; }

private:
    GameClip& g_;
    RulesClip* formRules_ = nullptr;
};

}  // namespace game
