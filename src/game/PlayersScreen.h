#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class PlayersScreen : public Screen {
public:
    explicit PlayersScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
