/*
 * Hosts the rules clip and handles its buttons. setup() attaches the handlers and opens page 1;
 * the first exit jumps to page 4 inside the clip, and the second leaves for the category screen.
 * Each exit handler detaches itself, and the next setup() attaches it again.
 */
#include "game/RulesScreen.h"

#include "assets/RulesArt.h"
#include "game/GameClip.h"
#include "game/RulesClip.h"

namespace game {

RulesScreen::RulesScreen(GameClip& game) : g_(game) {
    stage::DisplayObject& layer = game.frameLayer(GameClip::kRules);
    assets::buildRulesBackground(layer);
    // The layer owns the clip; this pointer only borrows it.
    formRules_ = &layer.add<RulesClip>(game);
}

void RulesScreen::setup() {
    g_.stop();
    RulesClip& r = *formRules_;
    assets::showVariant(r, "butExit", g_.lang);
    assets::showVariant(r, "butExit2", g_.lang);
    // Attached before page 1 is opened, and on every entry, because both exits drop their handlers
    // when used.
    r.butExit().on(stage::PointerAction::Tap, "clickExitRules",
                   [this](const stage::PointerEvent& e) { clickExitRules(e); });
    assets::showVariant(r, "butFeedback.txt", g_.lang);
    r.butFeedback().on(stage::PointerAction::Tap, "clickButFeedbackMail",
                       [this](const stage::PointerEvent& e) { clickButFeedbackMail(e); });
    r.butExit2().on(stage::PointerAction::Tap, "clickExitRules2",
                    [this](const stage::PointerEvent& e) { clickExitRules2(e); });
    // The screen opens on page 1, whose set-up runs now.
    r.gotoAndStop(1);
}

void RulesScreen::clickExitRules(const stage::PointerEvent&) {
    formRules_->butExit().off(stage::PointerAction::Tap, "clickExitRules");
    // Entering page 4 runs that page's set-up, which brings the second exit button into place.
    formRules_->gotoAndStop(4);
    g_.device.log("Выход из правил");
}

void RulesScreen::clickExitRules2(const stage::PointerEvent&) {
    formRules_->butExit2().off(stage::PointerAction::Tap, "clickExitRules2");
    g_.showScreen(GameClip::kCategory);
    g_.device.log("Выход из правил");
}

void RulesScreen::clickButFeedbackMail(const stage::PointerEvent&) {
    g_.device.log("click mail");
    g_.device.openUrl("mailto:" + g_.settings.supportMail, "_blank");
}

}  // namespace game
