/*
 * Plays turns of the round screen by script and checks what its states show, sound, count and
 * draw. The enter helper writes players, pool and refill list straight into the game and opens the
 * frame; taps and waits then take a player through draw, card, countdown and verdict, and the last
 * player's verdict leads to the results. Sounds and log lines pile up on the fixture's device, so
 * tests clear them before the part they measure. The closing two tests check the generated sounds
 * and the bar's fullness without a launch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "assets/RoundArt.h"
#include "assets/Sounds.h"
#include "game/CountdownBar.h"
#include "game/RoundScreen.h"
#include "stage/Stage.h"
#include "stage/TextField.h"
#include "support/Script.h"

namespace {

using game::GameClip;

// A game started on the fake device and put straight onto the round screen, with players,
// the Basic list and the pool set by the test.
struct RoundScreenTest : ::testing::Test {
    testing_support::Script s;

    // An empty result from the script means that every line succeeded. A failed ASSERT leaves this
    // helper, not the test that called it.
    void launch(const std::string& device = "") {
        ASSERT_EQ(s.run(device + "\nstart\n"), "");
    }
    GameClip& g() { return s.game(); }
    game::RoundScreen& round() { return g().roundScreen(); }
    // Can be called again within a test: the launch is kept, while scores go back to 0 and the
    // first player is on turn again, even if the previous case stopped with a card open. The
    // default refill list has five entries, enough for a draw without another refill straight
    // after it.
    void enter(std::vector<std::string> names, game::PromptList pool, game::PromptList basic = {"b1", "b2", "b3", "b4", "b5"},
               int lang = 0, int nowRound = 1, int roundScore = 15) {
        if (!s.runner().launch()) launch();
        g().lang = lang;
        g().arrayPlayers.clear();
        for (auto& n : names) g().arrayPlayers.push_back({nullptr, n, 0});
        g().nowRound = nowRound;
        g().roundScore = roundScore;
        // nowArray is the pool that draws take from; arrayBasic is the list it is refilled from
        // and keeps its entries.
        g().arrayBasic = std::move(basic);
        g().nowArray = std::move(pool);
        // Must stay after the assignments above, since the labels and the first player's name are
        // already on the screen before any draw.
        g().showScreen(GameClip::kRound);
    }
    // Searches the screen that is current at the time of the call, so after a round's last verdict
    // the same helper finds the controls of the results.
    stage::DisplayObject& ctl(const std::string& name) {
        stage::DisplayObject* o = g().frameLayer(g().currentFrame()).findDeep(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    std::string text(const std::string& name) { return dynamic_cast<stage::TextField&>(ctl(name)).text(); }
    bool shown(const std::string& name) { return ctl(name).isVisibleOnStage(); }
    // Runs script lines that must all succeed.
    void run(const std::string& lines) { ASSERT_EQ(s.run(lines), "") << lines; }
    // Plays one player's turn from the waiting state: one second for the flip, five for the
    // countdown, then a pause after the verdict so that a following tap on the draw button is not
    // taken for the second half of a double tap.
    void turn(const std::string& verdict) {
        // A player takes longer than a double tap to hand the phone on.
        run("tap butOpenVopros\nwait 1000\ntap butStartTimer\nwait 5000\ntap " + verdict + "\nwait 300\n");
    }
    // Reading also empties the list, so a call returns what has sounded since the previous one,
    // and a bare call throws away what came before.
    std::vector<std::string> sounds() {
        auto v = s.device().sounds;
        s.device().sounds.clear();
        return v;
    }
};

TEST_F(RoundScreenTest, EachStateShowsItsControls) {
    enter({"Samurai", "Bee"}, {"p1", "p2", "p3", "p4", "p5"});
    // The flags in the table below are matched to these names by position, so a new control needs
    // a flag at the same place in every row.
    const std::vector<std::string> controls = {"vopros", "butOpenVopros", "butStartTimer", "butYes",     "butNo",
                                               "voprosClip", "nowRoundTxtClip", "timeTxtClip", "line", "namePlayerTxt",
                                               "tablo"};
    struct State {
        const char* name;
        const char* step;  // script lines that lead to the state
        std::vector<int> shown;  // in the order of `controls`
        const char* time;
    };
    // The rows form one continuous turn, each step starting where the one before it stopped, so
    // their order matters. The 2500 ms of "countdown" pass two ticks, 5 - 2 = 3, and the next 2500
    // ms reach the end at 0.
    const State states[] = {
        {"waiting", "", {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}, "5"},
        {"flip", "tap butOpenVopros\nwait 500", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, "5"},
        {"card", "wait 500", {0, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1}, "5"},
        {"countdown", "tap butStartTimer\nwait 2500", {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, "3"},
        {"verdict", "wait 2500", {0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1}, "0"},
        {"waiting again", "tap butNo", {1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}, "5"},
    };
    for (const State& st : states) {
        run(st.step);
        for (size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(shown(controls[i]), st.shown[i] == 1) << st.name << ": " << controls[i];
        EXPECT_EQ(text("timeTxt"), st.time) << st.name;
    }
    EXPECT_EQ(text("nowRoundTxt"), "Round 1/15");
    // The index counts from 0, so after the first player's verdict it already points at Bee.
    EXPECT_EQ(round().numPlayer(), 1);
}

TEST_F(RoundScreenTest, WholeGameOfTwoPlayersAndTwoRounds) {
    // Two players and two rounds make four draws, which find 7, 6, 5 and 4 prompts in the pool.
    // None finds fewer than four, so the refill stays out of this test and three prompts are left.
    enter({"Samurai", "Bee"}, {"p1", "p2", "p3", "p4", "p5", "p6", "p7"}, {"b1", "b2", "b3", "b4", "b5"}, 0, 1, 2);
    struct Turn {
        const char* player;
        const char* verdict;
    };
    const Turn rounds[2][2] = {{{"Samurai", "butYes"}, {"Bee", "butYes"}}, {{"Samurai", "butNo"}, {"Bee", "butYes"}}};
    for (int r = 0; r < 2; ++r) {
        ASSERT_EQ(g().currentFrame(), GameClip::kRound);
        EXPECT_EQ(g().nowRound, r + 1);
        for (const Turn& t : rounds[r]) {
            // The draw comes before the name is read, because the label still carries the previous
            // player's name until then.
            run("tap butOpenVopros");
            EXPECT_EQ(text("namePlayerTxt"), t.player) << "round " << r + 1;
            run("wait 1000\ntap butStartTimer\nwait 5000");
            EXPECT_EQ(text("txt"), std::string(t.player) + ", did you complete the task?");
            run(std::string("tap ") + t.verdict + "\nwait 300");
        }
        // The last player's answer leads to the results, with that answer already counted.
        ASSERT_EQ(g().currentFrame(), GameClip::kResults) << "round " << r + 1;
        // The index wraps to the first player as the round ends, ready for the next one.
        EXPECT_EQ(round().numPlayer(), 0);
        std::vector<std::string> shownScores;
        // Children of the list that hold no score field are passed over.
        for (auto& row : ctl("items").children())
            if (auto* f = dynamic_cast<stage::TextField*>(row->findDeep("scoreTxt"))) shownScores.push_back(f->text());
        EXPECT_EQ(shownScores, (r == 0 ? std::vector<std::string>{"1", "1"} : std::vector<std::string>{"1", "2"}));
        if (r == 0) run("tap butNextRound\nwait 300");
    }
    EXPECT_FALSE(shown("butNextRound"));
    EXPECT_EQ(g().arrayPlayers[0].score, 1);
    EXPECT_EQ(g().arrayPlayers[1].score, 2);
    // The pool lost one prompt a turn and was never refilled.
    EXPECT_EQ(g().nowArray.size(), 3u);
    run("tap butExitGame");
    EXPECT_EQ(g().currentFrame(), GameClip::kCategory);
}

TEST_F(RoundScreenTest, DrawsAtTheIndexCutTowardZero) {
    struct Case {
        double random;
        int32_t index;
        const char* prompt;
    };
    // The index is the random number times the pool size with the fraction dropped: 0.2499 x 4 =
    // 0.9996 gives 0, 0.25 x 4 = 1 gives 1, and 0.999999 x 4 = 3.999996 gives 3, the last entry.
    const Case cases[] = {{0.0, 0, "p0"}, {0.2499, 0, "p0"}, {0.25, 1, "p1"}, {0.74, 2, "p2"}, {0.999999, 3, "p3"}};
    for (const Case& c : cases) {
        enter({"A", "B"}, {"p0", "p1", "p2", "p3"});
        // std::to_string writes six decimals. 0.999999 just fits; a value closer to 1 would be
        // rounded to 1.000000 and the script would no longer get a number below 1.
        run("random " + std::to_string(c.random) + "\ntap butOpenVopros\nwait 1000");
        EXPECT_EQ(round().randNum(), c.index) << c.random;
        EXPECT_EQ(text("txt"), c.prompt) << c.random;
        // Only the drawn entry leaves the pool; the others keep their order.
        game::PromptList rest = {"p0", "p1", "p2", "p3"};
        rest.erase(rest.begin() + c.index);
        EXPECT_EQ(g().nowArray, rest);
    }
}

TEST_F(RoundScreenTest, TheCardShowsTheDecksBackquoteAsAnApostrophe) {
    const std::string french = "Qui sont les 3 grands scientifiques qui viennent à l`esprit ?";
    const std::string german = "Nenne 3 Dinge auf der Speisekarte von McDonald`s";
    struct Case {
        int lang;
        const std::string& prompt;
        const char* field;
        const char* shown;
    };
    const Case cases[] = {
        {3, french, "txt", "Qui sont les 3 grands scientifiques qui viennent à l’esprit ?"},
        {2, german, "txt2", "Nenne 3 Dinge auf der Speisekarte von McDonald’s"},
    };
    for (const Case& c : cases) {
        // Four entries are just enough to avoid a refill, and random 0 picks the first, so the
        // card must show c.prompt. The other three carry backquotes too, to show that the pool
        // left behind is not converted.
        game::PromptList pool = {c.prompt, "l`un", "d`eux", "l`autre"};
        enter({"A", "B"}, pool, pool, c.lang);
        // Drops what earlier cases logged, so the list compared below holds the single line of
        // this draw, written before the prompt leaves the pool.
        s.device().logLines.clear();
        run("random 0\ntap butOpenVopros\nwait 1000");
        EXPECT_EQ(text(c.field), c.shown) << c.lang;
        // What the game keeps and logs is the deck's own text.
        EXPECT_EQ(s.device().logLines, (std::vector<std::string>{c.prompt + ",l`un,d`eux,l`autre"}));
        EXPECT_EQ(g().nowArray, (game::PromptList{"l`un", "d`eux", "l`autre"}));
        EXPECT_EQ(g().arrayBasic, pool);
    }
}

TEST_F(RoundScreenTest, RefillsWhenFewerThanFourAreLeft) {
    // The two lists share no entry, so the card tells which one a prompt came from. The first draw
    // finds four entries and takes "a" without a refill, leaving three for the second.
    enter({"A", "B"}, {"a", "b", "c", "d"}, {"x", "y", "z", "w", "v"});
    s.device().logLines.clear();
    run("random 0\n");
    turn("butNo");
    EXPECT_EQ(s.device().logLines, (std::vector<std::string>{"a,b,c,d"}));
    EXPECT_EQ(g().nowArray, (game::PromptList{"b", "c", "d"}));
    s.device().logLines.clear();
    // The second draw finds three entries, logs them, logs "!" and refills. The index is then
    // taken from the new size, 0.99 x 5 = 4.95, so 4 and "v". The old "b", "c" and "d" are
    // replaced, not kept beside the new entries.
    run("random 0.99\ntap butOpenVopros\nwait 1000");
    EXPECT_EQ(s.device().logLines, (std::vector<std::string>{"b,c,d", "!"}));
    EXPECT_EQ(text("txt"), "v");
    EXPECT_EQ(g().nowArray, (game::PromptList{"x", "y", "z", "w"}));
}

TEST_F(RoundScreenTest, AShortListCanGiveTheSamePromptTwiceInARow) {
    enter({"A", "B"}, {"q1", "q2", "q3"}, {"q1", "q2", "q3"});
    // One number for each draw. Three entries are below the limit of four, so both draws refill
    // first, and 0.5 x 3 = 1.5 gives index 1, "q2", both times.
    run("random 0.5 0.5");
    std::vector<std::string> drawn;
    for (int i = 0; i < 2; ++i) {
        run("tap butOpenVopros\nwait 1000");
        drawn.push_back(text("txt"));
        EXPECT_EQ(g().nowArray.size(), 2u);
        run("tap butStartTimer\nwait 5000\ntap butYes\nwait 300");
    }
    EXPECT_EQ(drawn, (std::vector<std::string>{"q2", "q2"}));
}

TEST_F(RoundScreenTest, TextsOfEveryLanguage) {
    struct Case {
        int lang;
        const char* roundLabel;
        const char* question;
        bool second;  // the card's texts go into txt2
    };
    const Case cases[] = {
        {0, "Round 3/15", "Samurai, did you complete the task?", false},
        {1, "Раунд 3/15", "Samurai, выполнил задание?", false},
        {2, "Runde 3/15", "Samurai,hast du die Aufgabe abgeschlossen?", true},
        {3, "Tour 3/15", "Samurai, as-tu terminé la tâche ?", false},
        {4, "Ronda 3/15", "Samurai, ¿completaste la tarea?", false},
        {5, "Rodada 3/15", "Samurai, você completou a tarefa?", false},
        {6, "Turno 3/15", "Samurai, hai completato il compito?", false},
    };
    for (const Case& c : cases) {
        // All languages run on one launch. The previous case ended with Bee next, so the question
        // naming Samurai also shows that entering the screen starts again at the first player.
        enter({"Samurai", "Bee"}, {"prompt", "p2", "p3", "p4", "p5"}, {"b1", "b2", "b3", "b4", "b5"}, c.lang, 3);
        const char* used = c.second ? "txt2" : "txt";
        // The field that the language does not use must stay empty, or two texts would stand on
        // the card.
        const char* other = c.second ? "txt" : "txt2";
        EXPECT_EQ(text("nowRoundTxt"), c.roundLabel);
        for (const char* art : {"butOpenVopros.label", "butStartTimer.label", "butYes.label", "butNo.label",
                                "vopros.txtClick"})
            EXPECT_EQ(dynamic_cast<stage::Clip*>(g().frameLayer(GameClip::kRound).find(art))->currentFrame(),
                      c.lang + 1)
                << art;
        run("random 0\ntap butOpenVopros\nwait 1000");
        EXPECT_EQ(text(used), "prompt") << c.lang;
        EXPECT_EQ(text(other), "") << c.lang;
        run("tap butStartTimer\nwait 5000");
        EXPECT_EQ(text(used), c.question) << c.lang;
        EXPECT_EQ(text(other), "") << c.lang;
        run("tap butYes\nwait 300");
    }
}

TEST_F(RoundScreenTest, TicksEverySecondAndTheGongWithTheFifth) {
    enter({"A", "B"}, {"p1", "p2", "p3", "p4", "p5"});
    // The sound device is woken with the card, before the countdown can start, and again at
    // its start, so no tick waits for it.
    int prepared = s.device().soundPreparations;
    run("tap butOpenVopros");
    EXPECT_EQ(s.device().soundPreparations, prepared + 1);
    run("wait 1000\ntap butStartTimer");
    EXPECT_EQ(s.device().soundPreparations, prepared + 2);
    // Empties the list, so that the first digit is checked against its own second alone.
    sounds();
    const char* digits[] = {"4", "3", "2", "1"};
    for (const char* d : digits) {
        // Splitting the second into 999 ms and 1 ms pins the tick to the full second: one that
        // came early would already be in the list.
        run("wait 999");
        EXPECT_TRUE(sounds().empty()) << d;
        run("wait 1");
        EXPECT_EQ(sounds(), (std::vector<std::string>{"tick"})) << d;
        EXPECT_EQ(text("timeTxt"), d);
    }
    // The text of this dump is not used. The one read after the fifth second must list just the
    // tick and gong of that second, although four ticks sounded before it.
    s.run("dump");
    run("wait 1000");
    std::string dump = s.run("dump");
    EXPECT_NE(dump.find("\"sounds\":[\"tick\",\"gong\"]"), std::string::npos) << dump;
    EXPECT_EQ(text("timeTxt"), "0");
    EXPECT_TRUE(shown("butYes"));
    sounds();
    // The bar has run out and rests: nothing on the screen asks for frame ticks any more.
    run("wait 3000");
    auto& bar = dynamic_cast<game::CountdownBar&>(ctl("line"));
    EXPECT_EQ(bar.currentFrame(), game::CountdownBar::kCountdownLast);
    // A bar that kept asking for frames after its last one would keep the stage drawing while the
    // players talk.
    EXPECT_FALSE(s.runner().launch()->stage().needsFrames());
    EXPECT_TRUE(s.device().sounds.empty());
    // The refill is 30 frames long. The countdown spends about 300 frames on five seconds, so
    // these take about half a second and 600 ms are enough.
    run("tap butYes\nwait 600");
    EXPECT_EQ(bar.currentFrame(), game::CountdownBar::kRefillLast);
    EXPECT_FALSE(s.runner().launch()->stage().needsFrames());
}

TEST_F(RoundScreenTest, TheBarRunsOutWithTheGong) {
    // Taps at any moment between two frames: the bar's last frame comes within a frame of the gong.
    for (double offset : {0.0, 5.0, 11.0, 16.0}) {
        enter({"A", "B"}, {"p1", "p2", "p3", "p4", "p5"});
        auto& bar = dynamic_cast<game::CountdownBar&>(ctl("line"));
        run("tap butOpenVopros\nwait " + std::to_string(1000 + offset) + "\ntap butStartTimer");
        sounds();
        run("wait 2500");
        // One countdown frame is 1/298 of the bar, so the tolerance of 0.01 allows just under
        // three frames.
        EXPECT_NEAR(game::CountdownBar::fullness(bar.currentFrame()), 0.5, 0.01) << "half way, " << offset;
        // Stops at 4999 ms, one millisecond before the gong: four ticks have sounded and the bar
        // must still have something left.
        run("wait 2499");
        EXPECT_LT(bar.currentFrame(), game::CountdownBar::kCountdownLast) << "empty before the gong, " << offset;
        EXPECT_EQ(sounds().size(), 4u);
        // One millisecond brings the gong, and the one frame on top is all the delay the bar is
        // allowed.
        run("wait " + std::to_string(1 + stage::Stage::kFrameMs));
        EXPECT_EQ(bar.currentFrame(), game::CountdownBar::kCountdownLast) << offset;
        EXPECT_EQ(sounds(), (std::vector<std::string>{"tick", "gong"}));
    }
}

TEST_F(RoundScreenTest, ASecondTapDoesNothingAndEachTurnCountsOneAnswer) {
    enter({"A", "B"}, {"p1", "p2", "p3", "p4", "p5"});
    // Gives the middle of a control as stage coordinates, so a later tap can hit that place
    // whatever stands there by then. A tap by name would report the hidden control instead.
    auto centre = [&](const std::string& name) {
        stage::Rect b = ctl(name).stageBounds();
        return std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2);
    };
    std::string drawAt = centre("butOpenVopros"), startAt = centre("butStartTimer");
    // The second tap falls into the flip. A second draw would leave three prompts instead of four.
    run("tap butOpenVopros\ntap " + drawAt + "\nwait 1000");
    EXPECT_EQ(g().nowArray.size(), 4u);
    sounds();
    // 400 and 4600 ms add up to one countdown. Had the tap at 400 ms started it again, the gong
    // would be missing and the ticks too few.
    run("tap butStartTimer\nwait 400\ntap " + startAt + "\nwait 4600");
    EXPECT_EQ(sounds(), (std::vector<std::string>{"tick", "tick", "tick", "tick", "tick", "gong"}));
    EXPECT_EQ(round().numPlayer(), 0);
    // Has to be taken before the verdict, while the button is still on the screen.
    std::string noAt = centre("butNo");
    run("tap butYes");
    EXPECT_FALSE(shown("butYes"));
    EXPECT_FALSE(shown("butNo"));
    EXPECT_NE(s.run("tap butYes"), "");
    // Where the no button stood, only the draw button answers now, and not to the second tap
    // of a double tap: the phone is on its way to the next player.
    run("tap " + noAt);
    EXPECT_EQ(g().nowArray.size(), 4u);
    // After the pause the same place draws for B: the pool goes from four to three, while B's
    // score stays 0 and the index stays 1, as drawing does not end a turn.
    run("wait 300\ntap " + noAt);
    EXPECT_EQ(g().arrayPlayers[0].score, 1);
    EXPECT_EQ(g().arrayPlayers[1].score, 0);
    EXPECT_EQ(round().numPlayer(), 1);
    EXPECT_EQ(g().nowArray.size(), 3u);
}

TEST_F(RoundScreenTest, TheNameLabelChangesOnlyAtTheDraw) {
    enter({"Samurai", "Bee", "Elf"}, {"p1", "p2", "p3", "p4", "p5", "p6"});
    EXPECT_EQ(text("namePlayerTxt"), "Samurai");
    turn("butYes");
    // The verdict has already moved the turn on to Bee, but the label waits for the draw.
    EXPECT_EQ(text("namePlayerTxt"), "Samurai");
    run("tap butOpenVopros");
    EXPECT_EQ(text("namePlayerTxt"), "Bee");
}

TEST_F(RoundScreenTest, TallLayoutPlaces) {
    struct Case {
        const char* name;
        double regular, tall;
    };
    const Case cases[] = {{"butStartTimer", 1800, 1930}, {"butYes", 1800, 1930}, {"butNo", 1800, 1930},
                          {"butOpenVopros", 1800, 1935}, {"fonTablo", 70, 0},     {"namePlayerTxt", 95, 36}};
    for (bool tall : {false, true}) {
        // The height is read at the start of the game, so each layout needs a script of its own,
        // and the fields are set by hand because enter works on the fixture's game.
        testing_support::Script fresh;
        ASSERT_EQ(fresh.run(tall ? "device height=2340\nstart" : "start"), "");
        GameClip& game = fresh.game();
        game.arrayPlayers = {{nullptr, "A", 0}, {nullptr, "B", 0}};
        game.nowArray = {"p1", "p2", "p3", "p4", "p5"};
        game.showScreen(GameClip::kRound);
        for (const Case& c : cases)
            EXPECT_EQ(game.frameLayer(GameClip::kRound).findDeep(c.name)->y, tall ? c.tall : c.regular)
                << c.name << (tall ? " tall" : " regular");
        // Every control of a turn stays on the visible part of the screen and takes its taps.
        ASSERT_EQ(fresh.run("tap butOpenVopros\nwait 1000\ntap butStartTimer\nwait 5000\ntap butYes"), "");
        EXPECT_EQ(game.arrayPlayers[0].score, 1);
    }
}

// Records what the board and the prompt card draw.
struct Recorder : stage::Renderer {
    int polygons = 0;
    std::vector<bool> mirroredTexts;
    void fillPolygon(const std::vector<stage::Point>&, stage::Color, stage::Color) override { ++polygons; }
    void drawText(const std::string& t, stage::Rect, const stage::TextStyle&, double, bool mirrored, double) override {
        // The text field a language leaves unused is empty. Counting it would add a second entry
        // where the test expects exactly one.
        if (!t.empty()) mirroredTexts.push_back(mirrored);
    }
    // Clipping is ignored, so a shape counts as drawn even where a clip would cut it off.
    void pushClip(stage::Rect) override {}
    void popClip() override {}
};

TEST_F(RoundScreenTest, TheBoardTurnsToItsFrontAndThePromptReadsUnmirrored) {
    // With three players, two turns do not finish the round, so the board is still on the current
    // screen after the second verdict.
    enter({"A", "B", "C"}, {"p1", "p2", "p3", "p4", "p5", "p6"});
    auto& tablo = ctl("tablo");
    // A face turned away from the viewer fills no polygon under the board's current transform, so
    // the count tells which side is showing.
    auto drawn = [&](const std::string& face) {
        Recorder r;
        ctl(face).draw(r, {}, tablo.globalTransform(), 1);
        return r.polygons > 0;
    };
    // The second pass checks that the board starts again from 1 degree and not from the 180 at
    // which the first turn left it.
    for (int t = 0; t < 2; ++t) {
        run("tap butOpenVopros");
        EXPECT_EQ(tablo.rotationY, 1);
        run("wait 250");
        EXPECT_GT(tablo.rotationY, 1);
        EXPECT_LT(tablo.rotationY, 90);
        EXPECT_TRUE(drawn("back"));
        EXPECT_FALSE(drawn("front"));
        // One second after the tap the front is showing and the angle is past 170; the further 100
        // ms below let it settle at exactly 180.
        run("wait 750");
        EXPECT_GT(tablo.rotationY, 170);
        EXPECT_TRUE(drawn("front"));
        EXPECT_FALSE(drawn("back"));
        Recorder r;
        auto& card = ctl("voprosClip");
        card.draw(r, {}, card.parent()->globalTransform(), 1);
        // Expects exactly one text, and unmirrored: the card has to undo the half turn of the
        // board it sits on.
        EXPECT_EQ(r.mirroredTexts, std::vector<bool>{false});
        run("wait 100");
        EXPECT_EQ(tablo.rotationY, 180);
        run("tap butStartTimer\nwait 5000\ntap butNo\nwait 300");
        // Back in the waiting state the face-down card covers the turned board, unmirrored.
        Recorder w;
        auto& back = ctl("vopros");
        back.draw(w, {}, back.parent()->globalTransform(), 1);
        for (bool m : w.mirroredTexts) EXPECT_FALSE(m);
    }
}

TEST(RoundSounds, ShortTickLongGongNoClicksNoClipping) {
    const int rate = 44100;
    struct Case {
        const char* name;
        std::vector<int16_t> samples;
        double minSec, maxSec;
    };
    // The length limits are in seconds: at 44100 samples a second, the tick may have 1323 to 6615
    // samples.
    const Case cases[] = {{"tick", assets::tickSound(rate), 0.03, 0.15}, {"gong", assets::gong(rate), 1.5, 4}};
    for (const Case& c : cases) {
        double sec = static_cast<double>(c.samples.size()) / rate;
        EXPECT_GE(sec, c.minSec) << c.name;
        EXPECT_LE(sec, c.maxSec) << c.name;
        int peak = 0;
        // Takes the size of the swing on either side of zero, so a deep negative sample counts as
        // much as a positive one.
        for (int16_t v : c.samples) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_GT(peak, 8000) << c.name;
        // The 16-bit limit is 32767, so staying below 32000 means that no sample was cut off at
        // it.
        EXPECT_LT(peak, 32000) << c.name;
        // Starting and ending near zero avoids the jump in level that is heard as a click.
        EXPECT_LT(std::abs(static_cast<int>(c.samples.front())), 500) << c.name;
        EXPECT_LT(std::abs(static_cast<int>(c.samples.back())), 500) << c.name;
    }
}

TEST(RoundCountdownBar, FullAtRestEmptyAtTheEndOfTheCountdownFullAfterTheRefill) {
    struct Case {
        int frame;
        double full;
    };
    // Frame 1 is the rest, 2 to 300 the countdown, 301 to 330 the refill. Frame 151 gives (300 -
    // 151) / 298 = 0.5 and frame 315 gives (315 - 300) / 30 = 0.5. The refill's first frame
    // already shows 1/30, not an empty bar.
    const Case cases[] = {{1, 1}, {2, 1}, {151, 0.5}, {300, 0}, {301, 1.0 / 30}, {315, 0.5}, {330, 1}};
    for (const Case& c : cases) EXPECT_NEAR(game::CountdownBar::fullness(c.frame), c.full, 1e-9) << c.frame;
}

}  // namespace
