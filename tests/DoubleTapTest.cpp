#include <gtest/gtest.h>

#include <string>

#include "game/GameClip.h"
#include "game/RoundScreen.h"
#include "game/RulesClip.h"
#include "game/RulesScreen.h"
#include "support/Script.h"

namespace {

using game::GameClip;

// Script lines that reach a screen from a fresh launch, each step taken at a player's pace.
const std::string kRulesPage3 =
    "start\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20\ntap butOkStat2\nwait 400\n"
    "swipe -1\nwait 600\nswipe -1\nwait 600\n";
const std::string kPlayers = kRulesPage3 + "tap butExit\nwait 400\ntap butExit2\nwait 400\ntap butOkCat5\nwait 400\n";
const std::string kQuestion =
    kPlayers + "tap butOkCat6\nwait 400\ntap butOpenVopros\nwait 1000\ntap butStartTimer\nwait 5000\n";

// Where the game stands: the screen, the rules page, the prompts left in the pool and whose turn it is.
std::string state(testing_support::Script& s) {
    GameClip& g = s.game();
    std::string page = g.currentFrame() == GameClip::kRules
                           ? " page " + std::to_string(g.rulesScreen().formRules().currentFrame())
                           : "";
    return "screen " + std::to_string(g.currentFrame()) + page + ", pool " + std::to_string(g.nowArray.size()) +
           ", player " + std::to_string(g.roundScreen().numPlayer());
}

}  // namespace

// The next screen's button often stands where the last one was: the second tap of a quick double
// tap must not run on into it, while a deliberate tap a moment later still works.
TEST(DoubleTap, TheSecondTapOfAQuickDoubleTapIsNotTheNextScreens) {
    struct Case {
        const char* what;
        std::string reach;
        const char* control;
    } cases[] = {
        {"Got it! on the third rules page", kRulesPage3, "butExit"},
        {"Start! on the players screen", kPlayers, "butOkCat6"},
        {"Back on the players screen", kPlayers, "butBack6"},
        {"Yes on the round screen", kQuestion, "butYes"},
        {"No on the round screen", kQuestion, "butNo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::Script s;
        ASSERT_EQ(s.run(c.reach), "");
        stage::DisplayObject* control = s.game().frameLayer(s.game().currentFrame()).findDeep(c.control);
        ASSERT_NE(control, nullptr);
        stage::Rect b = control->stageBounds();
        std::string tap = "tap " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\n";

        ASSERT_EQ(s.run(tap), "");
        std::string afterOne = state(s);
        ASSERT_EQ(s.run("wait 150\n" + tap), "");
        EXPECT_EQ(state(s), afterOne) << "the second tap went through";

        // The same place tapped once more after the moment has passed is the next screen's.
        ASSERT_EQ(s.run("wait 300\n" + tap), "");
        EXPECT_NE(state(s), afterOne) << "a deliberate tap was lost";
    }
}
