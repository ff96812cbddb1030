#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/DraggedList.h"
#include "game/Screen.h"

namespace game {

class GameClip;

// The players screen: two to maxPlayers players, named by their place in the list, and the
// number of rounds (5 to 50 in steps of 5).
class PlayersScreen : public Screen {
public:
    explicit PlayersScreen(GameClip& game);
    ~PlayersScreen() override;
    void setup() override;
    std::vector<std::pair<std::string, std::string>> dumpFields() const override;

    void clickButAdd_form2();
    void clickButDel_form2();
    void showAllPlayers();
    void clickTimeMinus();
    void clickTimePlus();
    void clickButOkCat6();
    void clickButBack6();

    int32_t maxPlayers = 0;
    double yyy;
    double nowContY;

private:
    void showRoundScore();
    GameClip& g_;
    stage::DisplayObject& layer_;
    stage::DisplayObject* cont_ = nullptr;
    stage::DisplayObject* items_ = nullptr;
    stage::DisplayObject* drag_ = nullptr;
    std::unique_ptr<DraggedList> list_;
    // Every player's row lives here while it is out of the list; each record points at its own.
    std::map<stage::DisplayObject*, std::unique_ptr<stage::DisplayObject>> rows_;
};

}  // namespace game
