#pragma once

#include <cstdint>

#include "assets/LanguageArt.h"
#include "game/Screen.h"
#include "stage/Events.h"

namespace game {

class GameClip;

// The language screen: two arrows step through the seven flags, and every step makes the
// flag's language the game's language at once (names and deck reloaded); OK goes on to the rules.
class LanguageScreen : public Screen {
public:
    explicit LanguageScreen(GameClip& game);
    void setup() override;
    std::vector<std::pair<std::string, std::string>> dumpFields() const override;

    void click_butRight_formFlag(const stage::PointerEvent& e);
    void click_butLeft_formFlag(const stage::PointerEvent& e);
    void clickbutOkStart2(const stage::PointerEvent& e);

    // The number of the flag shown, 1 to 7 (always lang + 1 while the screen is up).
    int32_t nowFlag = 0;

    const assets::LanguageArt& art() const { return art_; }

private:
    void showFlag();
    GameClip& g_;
    assets::LanguageArt art_;
};

}  // namespace game
