/*
 * Reloads the eight prompt lists in Russian; clearing comes first because append only adds, and
 * any timeTest other than 1 takes the full set.
 */
#include "decks/DeckShape.h"

namespace game {

void GameClip::initRus() {
    decks::emptyLists(*this);
    const decks::Set& s = timeTest == 1 ? decks::kRussianTest : decks::kRussianFull;
    decks::append(arrayBasic, s.basic);
    decks::append(arrayBig, s.big);
    decks::append(arrayMusic, s.music);
    decks::append(arrayKids, s.kids);
    decks::append(arrayAdult, s.adult);
    decks::append(arrayFun, s.fun);
    decks::append(arraySchool, s.school);
    decks::append(arrayNature, s.nature);
}

}  // namespace game
