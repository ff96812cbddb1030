#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/RulesClip.h"
#include "game/RulesScreen.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/Script.h"

namespace {

// `script` is null until launch() has run, and the other helpers dereference it, so launch() has
// to come first in a test.
struct RulesScreenFixture : ::testing::Test {
    std::unique_ptr<testing_support::Script> script;
    // A fresh launch, through the language screen (with `steps` taps on the next-flag arrow)
    // to page 1 of the rules.
    void launch(const std::string& settings = "", int steps = 0) {
        // A new Script means a new device, so log lines and review counts start from zero in each
        // case of a loop. References taken from the earlier game die here.
        script = std::make_unique<testing_support::Script>();
        // The wait lets the start-up frame pass, since the language screen only appears at a later
        // frame.
        run("device " + settings + "\nstart\nwait 50");
        for (int i = 0; i < steps; ++i) run("tap butRight_formFlag");
        // run() returns what the commands printed, so an empty string means the tap went through
        // without a message. ASSERT_EQ returns from the function it stands in, which is why
        // launch() must stay void.
        ASSERT_EQ(run("tap butOkStat2"), "");
        ASSERT_EQ(game().currentFrame(), game::GameClip::kRules);
    }
    std::string run(const std::string& lines) { return script->run(lines); }
    game::GameClip& game() { return script->game(); }
    platform::FakePlatform& device() { return script->device(); }
    game::RulesClip& rules() { return game().rulesScreen().formRules(); }
    int page() { return rules().currentFrame(); }
    // Taps the middle of a place on the stage, whatever stands there now.
    void tapAt(stage::Rect b) { run("tap " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2)); }
    // Compares whole lines, so a line that merely contains the text is not counted.
    int countLog(const std::string& line) {
        return static_cast<int>(std::count(device().logLines.begin(), device().logLines.end(), line));
    }
};

TEST_F(RulesScreenFixture, OneSwipeTurnsOnePageAndOnlyMinusOneAndPlusOneTurn) {
    launch();
    EXPECT_TRUE(script->runner().launch()->stage().gesturesEnabled());
    struct Step {
        int direction, page;
    };
    // Starts on page 1: +1 has nowhere to go, -1 moves on to 2, and 0, 2 and -2 change nothing.
    // The second -1 on page 3 stays there, so swiping never opens page 4.
    const Step steps[] = {{+1, 1}, {-1, 2}, {0, 2}, {2, 2}, {-2, 2}, {-1, 3}, {-1, 3},
                          {+1, 2}, {+1, 1}, {-1, 2}, {+1, 1}, {+1, 1}};
    for (const Step& st : steps) {
        int from = page();
        run("swipe " + std::to_string(st.direction));
        EXPECT_EQ(page(), st.page) << "swipe " << st.direction << " on page " << from;
    }
    // Back on page 1 its set-up ran again: still one swipe handler, the feedback button still off.
    EXPECT_LT(rules().butFeedback().x, 0);
    // A second handler left by the repeated set-up would turn two pages with this one swipe and
    // end on 3.
    run("swipe -1");
    EXPECT_EQ(page(), 2);
}

TEST_F(RulesScreenFixture, ExitLeadsToAFinalPage4ThatAsksForAReviewOnlyWhereSupported) {
    struct Case {
        bool reviewSupported;
        int reviews;
    };
    for (const Case& c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.reviewSupported ? "review supported" : "review unsupported");
        launch(c.reviewSupported ? "review=yes" : "review=no");
        run("swipe -1\nswipe -1");
        ASSERT_EQ(page(), 3);
        EXPECT_EQ(device().reviewRequests, 0);
        ASSERT_EQ(run("tap butExit"), "");
        EXPECT_EQ(page(), 4);
        EXPECT_EQ(device().reviewRequests, c.reviews);
        EXPECT_EQ(countLog("Выход из правил"), 1);
        EXPECT_FALSE(rules().butExit().hasListener(stage::PointerAction::Tap, "clickExitRules"));
        EXPECT_TRUE(device().opened.empty()) << "no store page in place of the review";

        run("swipe -1\nswipe 1\nswipe -1");
        EXPECT_EQ(page(), 4);
        EXPECT_EQ(device().reviewRequests, c.reviews);

        EXPECT_EQ(run("wait 300\ntap butExit2"), "");
        EXPECT_EQ(game().currentFrame(), game::GameClip::kCategory);
        EXPECT_EQ(countLog("Выход из правил"), 2);
        EXPECT_FALSE(rules().butExit2().hasListener(stage::PointerAction::Tap, "clickExitRules2"));
        EXPECT_EQ(device().reviewRequests, c.reviews);
    }
}

TEST_F(RulesScreenFixture, TwoQuickTapsOnExitMakeOneReviewRequestAndShowTheLastPage) {
    for (int height : {1920, 2340}) {
        SCOPED_TRACE(height);
        launch("review=yes height=" + std::to_string(height));
        run("swipe -1\nswipe -1");
        stage::Rect exitPlace = rules().butExit().stageBounds();
        tapAt(exitPlace);
        tapAt(exitPlace);
        EXPECT_EQ(device().reviewRequests, 1);
        EXPECT_FALSE(rules().butExit().hasListener(stage::PointerAction::Tap, "clickExitRules"));
        // Page 4 puts the second exit button in the row the exit button left; the second tap of
        // a double tap is not its, so the last page is seen. A tap after a moment is.
        EXPECT_EQ(game().currentFrame(), game::GameClip::kRules);
        EXPECT_EQ(page(), 4);
        run("wait 300");
        tapAt(exitPlace);
        EXPECT_EQ(game().currentFrame(), game::GameClip::kCategory);
    }
}

// The scale is the smaller of 1536/1080 and 2048/1920, about 1.067. The stage is then 1152 pixels
// wide, which leaves 192 pixels on each side, or 180 stage units.
TEST_F(RulesScreenFixture, ButtonsParkedOffTheStageTakeNoTapInTheBorderOfAWideScreen) {
    // A 3:4 tablet: show-all scaling leaves 180 stage units of border left of the stage, where
    // the parked buttons reach up to x -102.
    launch("width=1536 height=2048");
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        if (p == 2) run("swipe -1");
        ASSERT_EQ(page(), p);
        for (stage::DisplayObject* b : {&rules().butExit2(), &rules().butFeedback()}) {
            stage::Rect face = b->boundsInParent();
            // Guards the test itself: if the button lay wholly beyond the border, the tap below
            // would prove nothing.
            ASSERT_GT(face.x + face.w, -180) << b->name() << " reaches into the border";
            // -140 lies inside the visible border, between its outer edge at -180 and the parked
            // buttons' reach at -102. What the tap prints does not matter; the screen and the
            // opened addresses are checked instead.
            run("tap -140 " + std::to_string(face.y + face.h / 2));
        }
        EXPECT_EQ(game().currentFrame(), game::GameClip::kRules);
        EXPECT_TRUE(device().opened.empty());
    }
}

TEST_F(RulesScreenFixture, EveryFeedbackTapOpensANewMail) {
    launch();
    run("swipe -1\nswipe -1");
    // Unlike the exit buttons, this one keeps its listener, so the second tap must add a second,
    // equal entry.
    ASSERT_EQ(run("tap butFeedback\ntap butFeedback"), "");
    const std::string mail = "mailto:" + game().settings.supportMail + " _blank";
    EXPECT_EQ(device().opened, (std::vector<std::string>{mail, mail}));
    EXPECT_EQ(countLog("click mail"), 2);
    EXPECT_EQ(page(), 3);
}

TEST_F(RulesScreenFixture, PagesPlaceTheButtonsAndShowTheChosenLanguage) {
    // Expected x of two buttons for one page. The second exit button only has a flag, because its
    // parked x is checked as being off the stage, not as an exact number.
    struct Place {
        double exitX, feedbackX;
        bool exit2OnStage;
    };
    // Pages 1 to 4; the second exit button is kept off the stage until page 4.
    const Place places[4] = {{-700, -800, false}, {-800, -800, false}, {183, 183, false}, {-700, -700, true}};
    struct Case {
        int height, steps, lang;
    };
    // The device starts in English, language 0, so one tap on the next-flag arrow gives 1 and two
    // give 2.
    for (const Case& c : {Case{1920, 1, 1}, Case{2340, 2, 2}}) {
        const bool tall = c.height == 2340;
        SCOPED_TRACE(tall ? "tall" : "regular");
        launch("langs=en-US height=" + std::to_string(c.height), c.steps);
        game::RulesClip& r = rules();
        // Read on page 1 as the baseline for the regular screen, where later pages must leave
        // these heights alone. The tall case compares with fixed numbers instead.
        const double exitY = r.butExit().y, exit2Y = r.butExit2().y, pointsY = r.points().y;
        for (int p = 1; p <= 4; ++p) {
            SCOPED_TRACE("page " + std::to_string(p));
            if (p == 2 || p == 3) run("swipe -1");
            // No swipe leads to page 4, so the last step taps the exit button where page 3 has put
            // it.
            if (p == 4) tapAt(r.butExit().stageBounds());
            ASSERT_EQ(page(), p);
            EXPECT_EQ(r.butExit().x, places[p - 1].exitX);
            EXPECT_EQ(r.butFeedback().x, places[p - 1].feedbackX);
            if (places[p - 1].exit2OnStage) {
                EXPECT_EQ(r.butExit2().x, 181);
            } else {
                // The right edge of the face, in stage units, must not pass 0, the stage's left
                // edge.
                EXPECT_LE(r.butExit2().x + r.butExit2().bounds().x + r.butExit2().bounds().w, 0);
            }
            for (const char* t : {"txt1", "txt2"}) {
                // The cast gives null both for a missing child and for one that is not a clip, so
                // the assertion below covers both.
                auto* variant = dynamic_cast<stage::Clip*>(r.frameLayer(p).child(t));
                ASSERT_NE(variant, nullptr);
                // Languages count from 0 and frames from 1: language 2 shows frame 3.
                EXPECT_EQ(variant->currentFrame(), c.lang + 1) << t;
            }
            EXPECT_EQ(r.txt1(p).y, tall ? -100 : 0);
            EXPECT_EQ(r.butExit2().y, tall ? 1100 : exit2Y);
            if (p <= 3) {
                EXPECT_EQ(r.points().y, tall ? 1150 : pointsY);
            }
            // Page 3 is the page that puts this button on the stage, at x 183, so its height is
            // checked there.
            if (p == 3) {
                EXPECT_EQ(r.butExit().y, tall ? 1100 : exitY);
            }
        }
        for (const char* b : {"butExit", "butExit2", "butFeedback.txt"})
            EXPECT_EQ(dynamic_cast<stage::Clip*>(r.find(b))->currentFrame(), c.lang + 1) << b;
        // Off the stage means out of reach of a finger, even on a tall screen.
        EXPECT_NE(run("tap butExit"), "");
        EXPECT_NE(run("tap butFeedback"), "");
    }
}

// The text of language `lang` in a variant clip (one text field per language).
std::string variantText(stage::DisplayObject* clip, int lang) {
    if (!clip) return "(no such clip)";
    auto* field = dynamic_cast<stage::TextField*>(clip->child("v" + std::to_string(lang + 1)));
    return field ? field->text() : "(no such variant)";
}

// A name as it reads: a no-break space, which keeps a quoted name on one line, is a space.
std::string asRead(std::string s) {
    for (size_t at; (at = s.find("\u00a0")) != std::string::npos;) s.replace(at, 2, " ");
    return s;
}

// The rules send the players to buttons and a category by the names on them, so each name they
// quote must read exactly as its label, down to the apostrophe and the French spaces.
TEST_F(RulesScreenFixture, NamesQuotedOnThePagesReadAsTheLabelsTheyName) {
    launch();
    // Each language's quotation marks; French sets a no-break space inside its guillemets.
    const std::pair<std::string, std::string> quotes[7] = {
        {"“", "”"}, {"«", "»"}, {"„", "“"}, {"«\u00a0", "\u00a0»"}, {"«", "»"}, {"“", "”"}, {"«", "»"}};
    struct Label {
        game::GameClip::Frame screen;
        const char *control, *text;
    };
    const Label draw{game::GameClip::kRound, "butOpenVopros", "label"};
    const Label start{game::GameClip::kRound, "butStartTimer", "label"};
    const Label yes{game::GameClip::kRound, "butYes", "label"};
    const Label no{game::GameClip::kRound, "butNo", "label"};
    const Label basics{game::GameClip::kCategory, "cat1", "nam"};
    // What each page quotes, in reading order.
    const std::vector<Label> named[4] = {{draw, start, yes, no}, {yes, no}, {basics}, {}};
    for (int p = 1; p <= 4; ++p)
        for (int lang = 0; lang < 7; ++lang) {
            SCOPED_TRACE("page " + std::to_string(p) + ", language " + std::to_string(lang));
            const std::string body = variantText(rules().frameLayer(p).child("txt2"), lang);
            const auto& [open, close] = quotes[lang];
            std::vector<std::string> quoted;
            for (size_t at = body.find(open); at != std::string::npos; at = body.find(open, at)) {
                size_t from = at + open.size(), to = body.find(close, from);
                ASSERT_NE(to, std::string::npos) << "an open quote in: " << body;
                quoted.push_back(asRead(body.substr(from, to - from)));
                at = to + close.size();
            }
            std::vector<std::string> labels;
            for (const Label& l : named[p - 1]) {
                stage::DisplayObject* control = game().frameLayer(l.screen).findDeep(l.control);
                labels.push_back(asRead(variantText(control ? control->child(l.text) : nullptr, lang)));
            }
            EXPECT_EQ(quoted, labels);
        }
}

}  // namespace
