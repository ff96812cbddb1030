#pragma once

#include "decks/DeckData.h"
#include "game/GameClip.h"

namespace decks {

// Every builder starts by replacing all eight lists, in this order, whichever set follows.
inline void emptyLists(game::GameClip& g) {
    g.arrayBasic.clear();
    g.arrayBig.clear();
    g.arrayMusic.clear();
    g.arrayAdult.clear();
    g.arrayNature.clear();
    g.arrayKids.clear();
    g.arraySchool.clear();
    g.arrayFun.clear();
}

inline void append(game::PromptList& to, const List& from) {
    to.reserve(to.size() + from.size);
    for (std::size_t i = 0; i < from.size; ++i) to.emplace_back(from.items[i]);
}

}  // namespace decks
