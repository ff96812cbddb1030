#include "game/RulesScreen.h"

#include "game/GameClip.h"

namespace game {

RulesScreen::RulesScreen(GameClip& game) : g_(game) {}

void RulesScreen::setup() { g_.stop(); }

}  // namespace game
