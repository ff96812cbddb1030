#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class RulesScreen : public Screen {
public:
    explicit RulesScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
