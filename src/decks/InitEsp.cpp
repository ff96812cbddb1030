/*
 * Reloads the eight prompt lists in Spanish, emptying them first so a repeated load replaces
 * prompts instead of doubling them; timeTest 1 picks the test set.
 */
#include "decks/DeckShape.h"

namespace game {

void GameClip::initEsp() {
    decks::emptyLists(*this);
    const decks::Set& s = timeTest == 1 ? decks::kSpanishTest : decks::kSpanishFull;
    decks::append(arrayBasic, s.basic);
    decks::append(arrayAdult, s.adult);
    decks::append(arrayBig, s.big);
    decks::append(arraySchool, s.school);
    decks::append(arrayKids, s.kids);
    decks::append(arrayNature, s.nature);
    decks::append(arrayMusic, s.music);
    decks::append(arrayFun, s.fun);
}

}  // namespace game
