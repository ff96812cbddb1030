#include "game/LanguageScreen.h"

#include "game/GameClip.h"

namespace game {

LanguageScreen::LanguageScreen(GameClip& game) : g_(game) {}

void LanguageScreen::setup() { g_.stop(); }

}  // namespace game
