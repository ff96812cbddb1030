#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class ResultsScreen : public Screen {
public:
    explicit ResultsScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
