#include "game/RoundScreen.h"

#include "game/GameClip.h"

namespace game {

RoundScreen::RoundScreen(GameClip& game) : g_(game) {}

void RoundScreen::setup() { g_.stop(); }

}  // namespace game
