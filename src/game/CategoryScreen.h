#pragma once

#include <cstdint>
#include <memory>

#include "game/DraggedList.h"
#include "game/Screen.h"
#include "stage/Events.h"

namespace game {

class GameClip;

// The category screen: the menu that switches the eight categories on and off (never the
// last one off) and opens the maker's page, and the OK that builds the drawing pool.
class CategoryScreen : public Screen {
public:
    explicit CategoryScreen(GameClip& game);
    ~CategoryScreen() override;
    void setup() override;
    std::vector<std::pair<std::string, std::string>> dumpFields() const override;

    void initItemLooks();
    void clickItem(int numItem);
    void checkActiveCat();
    void clickButOkCat5(const stage::PointerEvent& e);
    // Builds the drawing pool from the lists of every category that is on; the round screen
    // calls it too, when the pool runs low.
    void initCategory();

    int32_t nowActiveCat = 0;
    double yyMenu;
    double nowContYMenu;

private:
    void showLook(int number);
    GameClip& g_;
    stage::DisplayObject& layer_;
    stage::DisplayObject* items_ = nullptr;
    stage::DisplayObject* cont_ = nullptr;
    std::unique_ptr<DraggedList> menu_;
};

}  // namespace game
