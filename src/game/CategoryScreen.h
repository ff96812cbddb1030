#pragma once

#include "game/Screen.h"

namespace game {

class GameClip;

class CategoryScreen : public Screen {
public:
    explicit CategoryScreen(GameClip& game);
    void setup() override;

private:
    GameClip& g_;
};

}  // namespace game
