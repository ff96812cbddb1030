#include "game/ResultsScreen.h"

#include "game/GameClip.h"

namespace game {

ResultsScreen::ResultsScreen(GameClip& game) : g_(game) {}

void ResultsScreen::setup() { g_.stop(); }

}  // namespace game
