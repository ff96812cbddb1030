/*
 * Drives the language screen with script lines and checks the flag shown, the language loaded and
 * the layout. A test must call launch first, because it creates the script that the other helpers
 * dereference. Flags count from 1 and languages from 0, so flag 4 goes with lang 3. The tests tell
 * a mere display of a flag from a real load by the count in initLangRuns and by the first player
 * name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/LanguageScreen.h"
#include "support/Script.h"

namespace {

// The first default player name of each language, in flag order: it tells which language
// the last load brought in.
const char* const kFirstName[7] = {"Samurai",         "Бородач",     "Der Spielplatzschelm", "Le Chat Farceur",
                                   "El Bromista del Tablero", "Maré Maluca", "Maestro delle Mele"};

struct LanguageScreenFixture : ::testing::Test {
    std::unique_ptr<testing_support::Script> script;
    // A fresh launch on a device with these languages and this screen height, on the language screen.
    void launch(const std::string& langs, int height = 1920) {
        // Replaces the whole game, so references taken from an earlier launch must not be used
        // after this.
        script = std::make_unique<testing_support::Script>();
        script->run("device langs=" + langs + " height=" + std::to_string(height) + "\nstart\nwait 50");
        // A failed ASSERT leaves only this helper; the test that called launch goes on running.
        ASSERT_EQ(game().currentFrame(), game::GameClip::kLanguage);
    }
    std::string run(const std::string& lines) { return script->run(lines); }
    game::GameClip& game() { return script->game(); }
    game::LanguageScreen& screen() { return game().languageScreen(); }
    int flagShown() { return screen().art().flags->currentFrame(); }
    // The name list is empty until the first load, so an empty text here means that nothing has
    // been loaded.
    std::string firstName() { return game().arrayNamePlayers.empty() ? "" : game().arrayNamePlayers[0]; }
};

TEST_F(LanguageScreenFixture, OpensOnTheDetectedFlagLoadsNothingAndOkNeedsNoStep) {
    launch("fr-FR");
    EXPECT_EQ(screen().nowFlag, 4);
    EXPECT_EQ(flagShown(), 4);
    EXPECT_EQ(game().initLangRuns, 0);
    EXPECT_TRUE(game().arrayNamePlayers.empty());
    run("wait 500");
    EXPECT_EQ(game().currentFrame(), game::GameClip::kLanguage) << "the screen must not pass on by itself";
    run("tap butOkStat2");
    EXPECT_EQ(game().currentFrame(), game::GameClip::kRules);
    EXPECT_EQ(game().lang, 3);
    // OK only moves on to the rules; the language is already set from detection, but its names are
    // still not loaded.
    EXPECT_EQ(game().initLangRuns, 0);
}

TEST_F(LanguageScreenFixture, EveryStepWrapsAtTheEndsAndLoadsTheLanguageOfTheFlagShown) {
    struct Case {
        const char* langs;
        const char* arrow;
        std::vector<int> flags;  // the flag after each step
    };
    // The first two cases cross one end each: Italian opens on flag 7 and steps right to 1,
    // English opens on 1 and steps left to 7. The last two go the full round and return to the
    // flag they started from, so Russian starts on 2 and ends on 2.
    const Case cases[] = {
        {"it-IT", "butRight_formFlag", {1}},
        {"en-US", "butLeft_formFlag", {7}},
        {"en-US", "butRight_formFlag", {2, 3, 4, 5, 6, 7, 1}},
        {"ru-RU", "butLeft_formFlag", {1, 7, 6, 5, 4, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.langs) + " " + c.arrow);
        launch(c.langs);
        int runs = 0;
        for (int flag : c.flags) {
            run(std::string("tap ") + c.arrow);
            ++runs;
            EXPECT_EQ(screen().nowFlag, flag);
            EXPECT_EQ(flagShown(), flag);
            EXPECT_EQ(game().lang, flag - 1);
            EXPECT_EQ(firstName(), kFirstName[flag - 1]);
            // One load for each tap, no more, even when the step wraps.
            EXPECT_EQ(game().initLangRuns, runs);
        }
    }
}

TEST_F(LanguageScreenFixture, AFetchAnswerAfterStepsLoadsTheFlagThenShown) {
    struct Case {
        const char* answer;
        int timeTest;
    };
    // A failed task answer must cause a load just as a good flag answer does; it leaves timeTest
    // at 0.
    const Case cases[] = {{"answer flag ok <a>1</a>", 1}, {"answer task error", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        launch("de-DE");
        // German opens on flag 3, so two steps right give flag 5, which is lang 4. The two steps
        // load twice and the answer once, hence the 3 runs below.
        run("tap butRight_formFlag\ntap butRight_formFlag");
        run(c.answer);
        EXPECT_EQ(game().timeTest, c.timeTest);
        EXPECT_EQ(game().lang, 4);
        EXPECT_EQ(screen().nowFlag, 5);
        EXPECT_EQ(flagShown(), 5);
        EXPECT_EQ(firstName(), kFirstName[4]);
        EXPECT_EQ(game().initLangRuns, 3);
    }
}

TEST_F(LanguageScreenFixture, TallLayoutMovesOnlyThePanelAndOk) {
    struct Case {
        int height;
        double panelY, okY;
    };
    // A height of 2160 still gets the normal layout; at 2340 the panel goes up by 100 and OK goes
    // down by 100.
    const Case cases[] = {{1920, 240, 1840}, {2160, 240, 1840}, {2340, 140, 1940}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        launch("en-US", c.height);
        const assets::LanguageArt& art = screen().art();
        EXPECT_EQ(art.formFlag->y, c.panelY);
        EXPECT_EQ(art.butOk->y, c.okY);
        for (const stage::DisplayObject* o : {static_cast<stage::DisplayObject*>(art.flags), art.butLeft, art.butRight}) {
            EXPECT_EQ(o->x, 0) << o->name();
            EXPECT_EQ(o->y, 0) << o->name();
        }
        // OK stays on the part of the stage that the screen shows.
        EXPECT_EQ(run("tap butOkStat2"), "");
        EXPECT_EQ(game().currentFrame(), game::GameClip::kRules);
    }
}

}  // namespace
