#pragma once

#include <memory>

#include "game/DraggedList.h"
#include "game/Screen.h"

namespace game {

class GameClip;

// The results screen after every round: the players with their scores in list order, the
// round label, the next round while rounds remain, and the way out to the categories.
class ResultsScreen : public Screen {
public:
    explicit ResultsScreen(GameClip& game);
    ~ResultsScreen() override;
    void setup() override;
    std::vector<std::pair<std::string, std::string>> dumpFields() const override;

    void showAllPlayers2();
    void clickButNextRound();
    void clickButExitGame();

    double yyy2;
    double nowContY2;

private:
    GameClip& g_;
    stage::DisplayObject& layer_;
    stage::DisplayObject* cont_ = nullptr;
    stage::DisplayObject* items_ = nullptr;
    stage::DisplayObject* drag_ = nullptr;
    std::unique_ptr<DraggedList> list_;
};

}  // namespace game
