/*
 * Runs one round, giving each player in turn a card, a five-second countdown and a yes or no
 * verdict. A turn goes from clickButOpenVopros, which draws a prompt and flips the card, through
 * initShowCard and clickButStartTimer to the timer's handlers, and ends in verdict. Tap handlers
 * are taken off when used and attached again later, so a step cannot be started twice. numPlayer_
 * carries the turn from one player to the next, and after the last one verdict opens the results
 * screen.
 */
#include "game/RoundScreen.h"

#include "assets/Art.h"
#include "game/CategoryScreen.h"
#include "game/GameClip.h"
#include "stage/Stage.h"

namespace game {

namespace {

using stage::PointerAction;

// Indexed by lang. The trailing space matters because the round number is joined on directly, as
// in "Round 3/15".
const char* const kRoundWords[7] = {"Round ", "Раунд ", "Runde ", "Tour ", "Ronda ", "Rodada ", "Turno "};
// Joined directly to the player's name, so each one brings its own comma.
const char* const kQuestionSuffixes[7] = {
    ", did you complete the task?",        ", выполнил задание?",      ",hast du die Aufgabe abgeschlossen?",
    ", as-tu terminé la tâche ?",          ", ¿completaste la tarea?", ", você completou a tarefa?",
    ", hai completato il compito?",
};

constexpr int32_t kGerman = 2;
constexpr double kFlipMs = 1000;
// Five ticks of 1000 ms make the 5000 ms of CountdownBar::kCountdownMs. Change them together, or
// the bar will not be empty when the gong sounds.
constexpr double kTickMs = 1000;
constexpr int kTicks = 5;

// A text as a JSON string (the test dumps' form).
std::string quoted(const std::string& t) {
    std::string o = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') o += '\\';
        o += c;
    }
    return o + "\"";
}

std::string joined(const PromptList& pool) {
    std::string s;
    for (size_t i = 0; i < pool.size(); ++i) s += (i ? "," : "") + pool[i];
    return s;
}

}  // namespace

RoundScreen::RoundScreen(GameClip& game) : g_(game), art_(assets::buildRoundArt(game.frameLayer(GameClip::kRound))) {}

RoundScreen::~RoundScreen() = default;

// An unknown language falls back to the English word at index 0, as questionSuffix does.
std::string RoundScreen::roundWord(int32_t lang) { return kRoundWords[lang >= 0 && lang < 7 ? lang : 0]; }

std::string RoundScreen::questionSuffix(int32_t lang) { return kQuestionSuffixes[lang >= 0 && lang < 7 ? lang : 0]; }

// Turns each backtick into a typographic apostrophe. Going byte by byte cannot damage UTF-8 text,
// since an ASCII byte never occurs inside a longer character.
std::string RoundScreen::promptOnCard(const std::string& prompt) {
    std::string shown;
    for (char c : prompt)
        if (c == '`')
            shown += "\u2019";
        else
            shown += c;
    return shown;
}

void RoundScreen::setup() {
    g_.stop();
    art_.butYes->visible = false;
    art_.butNo->visible = false;
    art_.butOpenVopros->visible = true;
    g_.device.prepareSounds();
    sTick_ = SoundInstance{&g_.device, platform::Sound::Tick};
    sGong_ = SoundInstance{&g_.device, platform::Sound::Gong};
    // Every entry of this screen is a new round, so it begins with the first player.
    numPlayer_ = 0;
    voprosFinish_ = questionSuffix(g_.lang);
    art_.nowRoundTxtClip->visible = false;
    art_.timeTxtClip->visible = true;
    art_.line->visible = true;
    // In the tall layout the buttons move below the 1920 units of the stage. They still show
    // because kTallArea reaches from -240 down to 2160.
    if (g_.flagIphoneX == 1) {
        art_.butStartTimer->y = 1930;
        art_.butYes->y = 1930;
        art_.butNo->y = 1930;
        art_.butOpenVopros->y = 1935;
        art_.fonTablo->y = 0;
        art_.namePlayerTxt->y = 36;
    }
    art_.voprosClip->visible = false;
    art_.vopros->visible = true;
    art_.butStartTimer->visible = false;
    assets::showVariant(*art_.butStartTimer, "label", g_.lang);
    assets::showVariant(*art_.butOpenVopros, "label", g_.lang);
    assets::showVariant(*art_.butNo, "label", g_.lang);
    assets::showVariant(*art_.butYes, "label", g_.lang);
    assets::showVariant(*art_.vopros, "txtClick", g_.lang);
    art_.namePlayerTxt->setText(playerName());
    art_.nowRoundTxt->setText(roundWord(g_.lang) + std::to_string(g_.nowRound) + "/" + std::to_string(g_.roundScore));
    // In later rounds verdict has already attached both handlers; attaching the same name again
    // changes nothing.
    attachStart();
    attachDraw();
    art_.butYes->on(PointerAction::Tap, "clickButYes", [this](const stage::PointerEvent& e) { clickButYes(e); });
    art_.butNo->on(PointerAction::Tap, "clickButNo", [this](const stage::PointerEvent& e) { clickButNo(e); });
}

void RoundScreen::attachDraw() {
    art_.butOpenVopros->on(PointerAction::Tap, "clickButOpenVopros",
                           [this](const stage::PointerEvent& e) { clickButOpenVopros(e); });
}

void RoundScreen::attachStart() {
    art_.butStartTimer->on(PointerAction::Tap, "clickButStartTimer",
                           [this](const stage::PointerEvent& e) { clickButStartTimer(e); });
}

// Gives an empty name when numPlayer_ has no record, for instance with no players. The sign is
// checked first because a negative index would turn huge in the cast.
std::string RoundScreen::playerName() const {
    if (numPlayer_ < 0 || static_cast<size_t>(numPlayer_) >= g_.arrayPlayers.size()) return {};
    return g_.arrayPlayers[static_cast<size_t>(numPlayer_)].txtNames;
}

// The field not in use is emptied, so that no text from an earlier language stays on the card.
void RoundScreen::writeOnCard(const std::string& text) {
    // German texts run long: they go into the second field, which is set to take them.
    if (g_.lang == kGerman) {
        art_.txt2->setText(text);
        art_.txt->setText("");
    } else {
        art_.txt->setText(text);
        art_.txt2->setText("");
    }
}

void RoundScreen::clickButOpenVopros(const stage::PointerEvent&) {
    // A second tap during the flip would use up another prompt; verdict attaches the handler again
    // for the next turn.
    art_.butOpenVopros->off(PointerAction::Tap, "clickButOpenVopros");
    art_.vopros->visible = false;
    art_.butYes->visible = false;
    art_.butNo->visible = false;
    art_.butStartTimer->visible = false;
    art_.timeTxt->setText("5");
    g_.device.log(joined(g_.nowArray));
    // The refill comes before the draw, so the index below is taken from the new size. A pool of 3
    // is refilled, one of 4 is drawn from as it is.
    if (g_.nowArray.size() < 4) {
        g_.device.log("!");
        g_.categoryScreen().initCategory();
    }
    // The cast cuts off the fraction: 0.73 with 40 prompts is 29.2 and picks index 29.
    randNum_ = static_cast<int32_t>(g_.device.random() * static_cast<double>(g_.nowArray.size()));
    // Only an empty deck leaves the pool empty after the refill; the card then stays blank.
    if (randNum_ >= 0 && static_cast<size_t>(randNum_) < g_.nowArray.size()) {
        writeOnCard(promptOnCard(g_.nowArray[static_cast<size_t>(randNum_)]));
        // Taking the drawn entry out keeps it from coming up again before a refill. It goes after
        // the text has been written, as the index then points at another prompt.
        g_.nowArray.erase(g_.nowArray.begin() + randNum_);
    } else {
        writeOnCard("");
    }
    art_.namePlayerTxt->setText(playerName());
    // The sound device may rest between turns: it wakes now, a second before the countdown can
    // start, so the first tick sounds with its number.
    g_.device.prepareSounds();
    // Puts the card back near its start, since the last flip left it at 180 and a new tween to 180
    // would show no movement.
    art_.tablo->rotationY = 1;
    if (stage::Stage* s = g_.stage()) {
        s->tweenRotationY(*art_.tablo, 180, kFlipMs);
        // The delay is as long as the flip, so the prompt and the start button appear when the
        // card has turned.
        s->delay(kFlipMs, [this] { initShowCard(); });
    }
    art_.timeTxtClip->visible = false;
    art_.line->visible = false;
    art_.butOpenVopros->visible = false;
}

void RoundScreen::initShowCard() {
    art_.nowRoundTxtClip->visible = true;
    art_.timeTxtClip->visible = true;
    art_.line->visible = true;
    art_.voprosClip->visible = true;
    art_.butStartTimer->visible = true;
}

void RoundScreen::clickButStartTimer(const stage::PointerEvent&) {
    art_.butStartTimer->visible = false;
    // A second tap would start another countdown over the running one; verdict attaches the
    // handler again.
    art_.butStartTimer->off(PointerAction::Tap, "clickButStartTimer");
    g_.device.prepareSounds();  // still awake, unless the card waited long for this tap
    fisrtTime();
}

void RoundScreen::fisrtTime() {
    art_.line->gotoAndPlay(CountdownBar::kCountdownFirst);
    // The 5 is on show since the draw, and the first tick comes after a full second, so it has to
    // write 4. The five ticks write 4, 3, 2, 1 and 0.
    time5_ = 4;
    stage::Stage* s = g_.stage();
    if (!s) return;
    // Replaces the timer of the turn before. Both handlers are set before start so that no tick is
    // missed.
    timer54321_ = std::make_unique<stage::Timer>(*s, kTickMs, kTicks);
    timer54321_->onTick = [this] { timer54321Handler(); };
    timer54321_->onComplete = [this] { timer54321completeHandler(); };
    timer54321_->start();
}

void RoundScreen::timer54321Handler() {
    if (sTick_) sTick_->play();
    art_.timeTxt->setText(std::to_string(time5_));
    --time5_;
}

void RoundScreen::timer54321completeHandler() {
    if (sGong_) sGong_->play();
    art_.timeTxt->setText("0");
    // The verdict buttons appear only now, so a turn cannot be judged before the countdown ends.
    art_.butYes->visible = true;
    art_.butNo->visible = true;
    // The question takes the prompt's place on the card, for example "Elf, did you complete the
    // task?".
    writeOnCard(playerName() + voprosFinish_);
    attachDraw();
}

void RoundScreen::clickButYes(const stage::PointerEvent&) {
    art_.timeTxt->setText("5");
    // The point must be given before verdict, which moves numPlayer_ on to the next player.
    if (numPlayer_ >= 0 && static_cast<size_t>(numPlayer_) < g_.arrayPlayers.size())
        g_.arrayPlayers[static_cast<size_t>(numPlayer_)].score += 1;
    verdict();
}

void RoundScreen::clickButNo(const stage::PointerEvent&) {
    art_.timeTxt->setText("5");
    verdict();
}

void RoundScreen::verdict() {
    art_.line->gotoAndPlay(CountdownBar::kRefillFirst);
    art_.butOpenVopros->visible = true;
    art_.voprosClip->visible = false;
    art_.vopros->visible = true;
    art_.butYes->visible = false;
    art_.butNo->visible = false;
    attachStart();
    attachDraw();
    art_.nowRoundTxtClip->visible = false;
    art_.timeTxtClip->visible = true;
    art_.line->visible = true;
    // With three players numPlayer_ goes 0, 1, 2, and the third verdict sets it back to 0 and
    // opens the results. The size is made signed before the subtraction, so an empty list gives -1
    // and also leads to the results.
    if (numPlayer_ < static_cast<int32_t>(g_.arrayPlayers.size()) - 1) {
        ++numPlayer_;
    } else {
        numPlayer_ = 0;
        g_.showScreen(GameClip::kResults);
    }
}

std::vector<std::pair<std::string, std::string>> RoundScreen::dumpFields() const {
    // The timer is null until the first countdown; after that the last one is reported even when
    // it has finished.
    std::string timer = "null";
    if (timer54321_)
        timer = "{\"currentCount\":" + std::to_string(timer54321_->currentCount()) +
                ",\"running\":" + (timer54321_->running() ? "true" : "false") + "}";
    return {
        {"numPlayer", std::to_string(numPlayer_)},
        {"voprosFinish", quoted(voprosFinish_)},
        {"randNum", std::to_string(randNum_)},
        {"time5", std::to_string(time5_)},
        {"timer54321", timer},
        {"sTick", sTick_ ? "\"tickSound\"" : "null"},
        {"sGong", sGong_ ? "\"gong\"" : "null"},
    };
}

}  // namespace game
