#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "assets/RoundArt.h"
#include "game/Screen.h"
#include "platform/Platform.h"
#include "stage/Events.h"
#include "stage/Timer.h"

namespace game {

class GameClip;

// One instance of one of the two sounds of the round screen; every play is a new playback.
struct SoundInstance {
    platform::Platform* device = nullptr;
    platform::Sound sound = platform::Sound::Tick;
    void play() const { device->playSound(sound); }
};

// The round screen: one turn for each player in list order, each turn a draw, a flip, a
// five-second countdown and a verdict; after the last player's verdict the results follow.
class RoundScreen : public Screen {
public:
    explicit RoundScreen(GameClip& game);
    ~RoundScreen() override;
    void setup() override;
    std::vector<std::pair<std::string, std::string>> dumpFields() const override;

    void clickButOpenVopros(const stage::PointerEvent& e);
    void initShowCard();
    void clickButStartTimer(const stage::PointerEvent& e);
    void fisrtTime();
    void timer54321Handler();
    void timer54321completeHandler();
    void clickButYes(const stage::PointerEvent& e);
    void clickButNo(const stage::PointerEvent& e);

    const assets::RoundArt& art() const { return art_; }
    int32_t numPlayer() const { return numPlayer_; }
    int32_t randNum() const { return randNum_; }
    const std::string& voprosFinish() const { return voprosFinish_; }

    // The round word and the question suffix of a language index.
    static std::string roundWord(int32_t lang);
    static std::string questionSuffix(int32_t lang);
    // A deck's prompt as the card shows it: the decks write the apostrophe as a backquote, which
    // would read as a stray accent, so the card shows the typographic apostrophe.
    static std::string promptOnCard(const std::string& prompt);

private:
    void attachDraw();
    void attachStart();
    void writeOnCard(const std::string& text);
    std::string playerName() const;
    void verdict();

    GameClip& g_;
    assets::RoundArt art_;
    int32_t numPlayer_ = 0;
    std::string voprosFinish_;
    int32_t randNum_ = 0;
    int32_t time5_ = 0;
    std::unique_ptr<stage::Timer> timer54321_;
    std::optional<SoundInstance> sTick_;
    std::optional<SoundInstance> sGong_;
};

}  // namespace game
