/*
 * Lets the player step through the flags in a ring and stores the choice in the game's lang. Each
 * entry starts from the current lang, so a detected or earlier choice is shown first. A step
 * updates the flag, then lang, then reloads names and deck.
 */
#include "game/LanguageScreen.h"

#include "game/GameClip.h"

namespace game {

namespace {
// Tall-layout places, in the game clip's coordinates.
constexpr double kTallPanelY = 140;
constexpr double kTallOkY = 1940;
}  // namespace

LanguageScreen::LanguageScreen(GameClip& game)
    : g_(game), art_(assets::buildLanguageArt(game.frameLayer(GameClip::kLanguage))) {}

void LanguageScreen::setup() {
    g_.stop();
    if (g_.flagIphoneX == 1) {
        art_.formFlag->y = kTallPanelY;
        art_.butOk->y = kTallOkY;
    }
    art_.butOk->on(stage::PointerAction::Tap, "clickbutOkStart2",
                   [this](const stage::PointerEvent& e) { clickbutOkStart2(e); });
    // Flags count from 1 and languages from 0, so lang 4 shows flag 5.
    nowFlag = g_.lang + 1;
    showFlag();
    art_.butRight->on(stage::PointerAction::Tap, "click_butRight_formFlag",
                      [this](const stage::PointerEvent& e) { click_butRight_formFlag(e); });
    art_.butLeft->on(stage::PointerAction::Tap, "click_butLeft_formFlag",
                     [this](const stage::PointerEvent& e) { click_butLeft_formFlag(e); });
}

void LanguageScreen::showFlag() { art_.flags->gotoAndStop(nowFlag); }

void LanguageScreen::click_butRight_formFlag(const stage::PointerEvent&) {
    // Past flag 7 the ring starts again at 1, which is lang 0.
    nowFlag = nowFlag < 7 ? nowFlag + 1 : 1;
    showFlag();
    // initLang reads lang, so it has to be set first.
    g_.lang = nowFlag - 1;
    g_.initLang();
}

void LanguageScreen::click_butLeft_formFlag(const stage::PointerEvent&) {
    // Going left from flag 1 wraps to 7, which is lang 6.
    nowFlag = nowFlag > 1 ? nowFlag - 1 : 7;
    showFlag();
    g_.lang = nowFlag - 1;
    g_.initLang();
}

void LanguageScreen::clickbutOkStart2(const stage::PointerEvent&) { g_.showScreen(GameClip::kRules); }

std::vector<std::pair<std::string, std::string>> LanguageScreen::dumpFields() const {
    return {{"nowFlag", std::to_string(nowFlag)}};
}

}  // namespace game
