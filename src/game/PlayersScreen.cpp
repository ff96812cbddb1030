#include "game/PlayersScreen.h"

#include "game/GameClip.h"

namespace game {

PlayersScreen::PlayersScreen(GameClip& game) : g_(game) {}

void PlayersScreen::setup() { g_.stop(); }

}  // namespace game
