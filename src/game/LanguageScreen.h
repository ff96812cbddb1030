#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class LanguageScreen : public Screen {
public:
    explicit LanguageScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
