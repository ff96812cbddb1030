// Long random event streams against the whole game on the fake device: taps anywhere and on
// controls, drags, swipes, waits and fetch answers at any moment, in every language and both
// layouts, with the game's invariants checked after every event. A failing seed is shrunk to a
// short script that reproduces it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameClip.h"
#include "game/RoundScreen.h"
#include "platform/fake/FakePlatform.h"
#include "script/ScriptRunner.h"
#include "stage/TextField.h"

namespace {

const char* const kLangs[] = {"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "pt-BR", "it-IT"};

// Every prompt of every deck, both sets: whatever the card shows must be one of these.
const std::set<std::string>& allPrompts() {
    // Built once, at the first lookup, and shared by later ones: the set costs a whole game of its
    // own, and checkInvariants may ask for it after any event. That game has its own device and
    // settings, so filling the set leaves the game under test alone.
    static const std::set<std::string> texts = [] {
        std::set<std::string> all;
        platform::FakePlatform device;
        shell::Settings settings;
        game::GameClip g(device, settings);
        // Seven languages by two values of timeTest by eight categories. Both fields are set
        // before initLang runs, and the categories are read after it. Each prompt goes through
        // promptOnCard because it is compared with the text as the card shows it.
        for (int lang = 0; lang < 7; ++lang)
            for (int32_t t : {0, 1}) {
                g.lang = lang;
                g.timeTest = t;
                g.initLang();
                for (int n = 1; n <= 8; ++n)
                    for (auto& p : g.categoryList(n)) all.insert(game::RoundScreen::promptOnCard(p));
            }
        return all;
    }();
    return texts;
}

// Collects parents before their children. A hidden object is skipped with everything below it,
// while an unnamed one is only left out itself and its children are still searched. The pointers
// own nothing, so use them before the next script line can change the tree.
void namedControls(stage::DisplayObject& o, std::vector<stage::DisplayObject*>& out) {
    for (auto& c : o.children()) {
        if (!c->visible) continue;
        if (!c->name().empty()) out.push_back(c.get());
        namedControls(*c, out);
    }
}

// Returns an empty text while every invariant holds, else what broke.
std::string checkInvariants(script::ScriptRunner& r, int& gamesRoundsPlayed) {
    (void)gamesRoundsPlayed;
    // replay checks after the device line too, when nothing has been launched yet.
    if (!r.launch()) return {};
    game::GameClip& g = r.launch()->game();
    int screen = g.currentFrame();
    if (screen < 1 || screen > 7) return "screen " + std::to_string(screen);
    // Categories are counted from 1, so slot 0 is not looked at.
    int on = 0;
    for (int i = 1; i <= 8; ++i) on += g.onOffMenu[static_cast<size_t>(i)];
    if (on < 1) return "no category on";
    // Player and round limits are checked only on the round and results screens. A score may not
    // exceed the round number: in round 3 a score of 3 passes and 4 is reported.
    if (screen == game::GameClip::kRound || screen == game::GameClip::kResults) {
        int maxPlayers = g.flagIphoneX == 1 ? 9 : 10;
        int n = static_cast<int>(g.arrayPlayers.size());
        if (n < 2 || n > maxPlayers) return "players " + std::to_string(n);
        if (g.nowRound < 1 || g.nowRound > g.roundScore) return "round " + std::to_string(g.nowRound);
        for (auto& p : g.arrayPlayers)
            if (p.score < 0 || p.score > g.nowRound) return "score " + std::to_string(p.score);
    }
    if (r.launch()->stage().runningTimers() > 1) return "more than one countdown";
    if (screen == game::GameClip::kRound) {
        stage::DisplayObject* card = g.frameLayer(game::GameClip::kRound).findDeep("voprosClip");
        if (card && card->isVisibleOnStage()) {
            // A text holding this suffix counts as a question and is not looked up among the
            // prompts. The test for an empty suffix matters because find with an empty text
            // matches at position 0, which would let every card text through.
            const std::string& suffix = g.roundScreen().voprosFinish();
            for (const char* field : {"txt", "txt2"}) {
                auto* t = dynamic_cast<stage::TextField*>(card->findDeep(field));
                if (!t || t->text().empty() || !t->isVisibleOnStage()) continue;
                bool question = !suffix.empty() && t->text().find(suffix) != std::string::npos;
                if (!question && !allPrompts().count(t->text())) return "card shows \"" + t->text() + "\"";
            }
        }
    }
    return {};
}

// The bodies mix plain answers with empty, broken and oddly nested ones. None may hold a line
// break, since the answer has to stay one script line. The count comes from the array, so a new
// body needs no other change.
std::string randomBody(std::mt19937_64& rng) {
    const char* bodies[] = {"<a>1</a>", "<a>0</a>", "<a>2</a>", "1", "", "<html><body>oops", "<a><b>1</b></a>",
                            "<?xml version=\"1.0\"?><flag>-1.7</flag>", "\x01\xff junk", "<a>0x1</a>"};
    return bodies[rng() % (sizeof bodies / sizeof *bodies)];
}

// One random command, as a script line, chosen against the game's current state.
std::string nextEvent(script::ScriptRunner& r, std::mt19937_64& rng) {
    // Gives 0 to n - 1, so n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); };
    stage::Rect area = r.visibleArea();
    auto px = [&] { return std::to_string(static_cast<int>(area.x + pick(static_cast<int>(area.w)))); };
    auto py = [&] { return std::to_string(static_cast<int>(area.y + pick(static_cast<int>(area.h)))); };
    // Out of 100: 35 tap a named control, 15 tap anywhere, 8 press, 10 move, 7 release, 4 swipe, 4
    // answer a fetch, 2 set the random value and 15 wait. Presses, moves and releases are drawn
    // independently, so a release may come without a press.
    int roll = pick(100);
    if (roll < 35) {
        std::vector<stage::DisplayObject*> controls;
        game::GameClip& g = r.launch()->game();
        namedControls(g.frameLayer(g.currentFrame()), controls);
        if (!controls.empty()) {
            // The centre is worked out now and written as plain numbers, so a replay taps the same
            // spot even if other events were removed before it.
            stage::Rect b = controls[static_cast<size_t>(pick(static_cast<int>(controls.size())))]->stageBounds();
            return "tap " + std::to_string(static_cast<int>(b.x + b.w / 2)) + " " +
                   std::to_string(static_cast<int>(b.y + b.h / 2));
        }
    }
    // A roll below 35 also ends here when the screen has no visible named control.
    if (roll < 50) return "tap " + px() + " " + py();
    if (roll < 58) return "press " + px() + " " + py();
    if (roll < 68) return "move " + px() + " " + py();
    if (roll < 75) return "release " + px() + " " + py();
    if (roll < 79) return "swipe " + std::to_string(pick(5) - 2);
    if (roll < 83) {
        std::string doc = pick(2) ? "flag" : "task";
        return pick(3) ? "answer " + doc + " ok " + randomBody(rng) : "answer " + doc + " error";
    }
    // The digits go straight after the point without padding: 5 gives 0.5 and 999999 gives
    // 0.999999, so the value stays below 1.
    if (roll < 85) return "random 0." + std::to_string(pick(1000000));
    // One wait in ten is long, 1000 to 6999 ms; the others are 0 to 1199 ms.
    return "wait " + std::to_string(pick(10) == 0 ? 1000 + pick(6000) : pick(1200));
}

// Returns exactly two lines, which shrink relies on when it keeps the first two. The generator is
// separate from the event stream's, so adding a device option does not shift the events of a seed.
std::vector<std::string> deviceLines(uint64_t seed) {
    std::mt19937_64 rng(seed * 7919 + 1);
    std::string dev = std::string("device langs=") + kLangs[rng() % 7] + (rng() % 2 ? " width=1080 height=2340" : "") +
                      (rng() % 4 == 0 ? " date=2024-02-23T09:00" : " date=2025-06-01T18:30") +
                      (rng() % 2 ? " review=yes" : "");
    return {dev, "start"};
}

// Runs `lines` from a fresh launch; returns the first broken invariant and where (or -1).
std::pair<int, std::string> replay(const std::vector<std::string>& lines) {
    // The runner writes its output here, and nobody reads it.
    std::ostringstream sink;
    script::ScriptRunner r(sink);
    int played = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        try {
            r.runLine(lines[i], static_cast<int>(i + 1));
        } catch (const std::exception& e) {
            // An exception counts as a failure just like a broken invariant. The index is from 0,
            // while runLine gets line numbers from 1.
            return {static_cast<int>(i), std::string("threw: ") + e.what()};
        }
        std::string broken = checkInvariants(r, played);
        if (!broken.empty()) return {static_cast<int>(i), broken};
    }
    return {-1, {}};
}

// Removes chunks of events while the failure stays, so the report is short.
std::vector<std::string> shrink(std::vector<std::string> lines) {
    // Chunks halve from half the script down to single lines; 2002 lines begin with chunks of
    // 1001. Each candidate is replayed from a fresh launch, and whatever failure it gives counts,
    // so the short script may break another invariant than the first one.
    for (size_t chunk = lines.size() / 2; chunk >= 1; chunk /= 2) {
        // Starts at 2 to keep the device and start lines. After a successful cut, start stays put,
        // because the following events have moved into the gap.
        for (size_t start = 2; start + chunk <= lines.size();) {
            std::vector<std::string> candidate(lines.begin(), lines.begin() + static_cast<long>(start));
            candidate.insert(candidate.end(), lines.begin() + static_cast<long>(start + chunk), lines.end());
            if (replay(candidate).first >= 0) lines = std::move(candidate);
            else start += chunk;
        }
        if (chunk == 1) break;
    }
    return lines;
}

// An unset, zero, negative or unreadable setting gives 200000. A very small one may fail the test,
// as the streams must still visit every screen.
long eventsPerRun() {
    const char* env = std::getenv("BLURT_MONKEY_EVENTS");
    long n = env ? std::atol(env) : 0;
    return n > 0 ? n : 200000;
}

TEST(Monkey, RandomPlayKeepsEveryInvariant) {
    const long total = eventsPerRun();
    // Indexed by screen number, 1 to 7; slot 0 stays empty.
    std::vector<long> visits(8, 0);
    const long perSeed = 2000;
    // Rounds up to whole seeds: 200000 events make 100 seeds, and 2001 make 2.
    for (uint64_t seed = 1; seed <= static_cast<uint64_t>((total + perSeed - 1) / perSeed); ++seed) {
        std::mt19937_64 rng(seed);
        std::ostringstream sink;
        script::ScriptRunner r(sink);
        std::vector<std::string> lines = deviceLines(seed);
        for (size_t i = 0; i < lines.size(); ++i) r.runLine(lines[i], static_cast<int>(i + 1));
        int played = 0;
        for (long k = 0; k < perSeed; ++k) {
            std::string line = nextEvent(r, rng);
            // Recorded before it runs, so the script handed to shrink includes the very event that
            // failed or threw.
            lines.push_back(line);
            std::string broken;
            try {
                r.runLine(line, static_cast<int>(lines.size()));
                broken = checkInvariants(r, played);
            } catch (const std::exception& e) {
                broken = std::string("threw: ") + e.what();
            }
            ++visits[static_cast<size_t>(r.launch()->game().currentFrame())];
            if (!broken.empty()) {
                std::vector<std::string> shortest = shrink(lines);
                std::string script;
                for (auto& l : shortest) script += l + "\n";
                // FAIL returns from the test, so the seeds after the first failing one are not
                // run.
                FAIL() << "seed " << seed << ": " << broken << "\nshortest script:\n" << script;
            }
        }
    }
    // The streams must reach the whole game, not idle on the first screens.
    for (int screen = game::GameClip::kLanguage; screen <= game::GameClip::kResults; ++screen)
        EXPECT_GT(visits[static_cast<size_t>(screen)], 0) << "screen " << screen << " never reached";
    for (size_t i = 1; i < visits.size(); ++i) std::printf("screen %zu: %ld events\n", i, visits[i]);
}

}  // namespace
