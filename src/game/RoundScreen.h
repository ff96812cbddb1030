#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class RoundScreen : public Screen {
public:
    explicit RoundScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
