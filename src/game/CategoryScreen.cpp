#include "game/CategoryScreen.h"

#include "game/GameClip.h"

namespace game {

CategoryScreen::CategoryScreen(GameClip& game) : g_(game) {}

void CategoryScreen::setup() { g_.stop(); }

}  // namespace game
