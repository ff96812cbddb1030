/*
 * Runs the menu of category switches and turns the chosen categories into the pool of prompts.
 * Taps and drags both arrive through one DraggedList, which reports a tapped object's name; the
 * name becomes a category number, and clickItem changes the switch kept in GameClip. Because the
 * switches live there, the looks are redrawn from them on each entry. OK builds the pool before it
 * moves on to the players screen.
 */
#include "game/CategoryScreen.h"

#include <cmath>
#include <sstream>

#include "assets/CategoryArt.h"
#include "game/GameClip.h"

namespace game {

namespace {

// JSON has no NaN, so it is written as null; the two drag fields hold NaN until the first press.
std::string jsonNumber(double v) {
    if (std::isnan(v)) return "null";
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

void showFrame(stage::DisplayObject& item, const std::string& name, int frame) {
    if (auto* c = dynamic_cast<stage::Clip*>(item.child(name))) c->gotoAndStop(frame);
}

}  // namespace

CategoryScreen::CategoryScreen(GameClip& game)
    : yyMenu(std::nan("")), nowContYMenu(std::nan("")), g_(game), layer_(game.frameLayer(GameClip::kCategory)) {
    assets::buildCategoryArt(layer_);
    cont_ = layer_.find("menuClip.formAddZadanie.cont");
    items_ = cont_->child("items");

    DraggedList::Config c;
    c.press = "downMouseMenu";
    c.follower = "liveContMenu";
    c.release = "upMouseMenu";
    c.move = "moveMouse";
    // The follower waits for the first move, so a press that never moves leaves the content in
    // place and can still count as a tap.
    c.followFromPress = false;
    c.largestY = 322;
    c.smallestY = [this] { return g_.flagIphoneX == 1 ? -50.0 : -120.0; };
    c.tapFlag = &g_.clickCheck;
    c.onTap = [this](const std::string& name) {
        for (int n = 0; n < assets::category::kItems; ++n)
            if (name == "mskCat" + std::to_string(n)) {
                clickItem(n);
                return;
            }
    };
    // The list writes the press positions straight into this screen's fields, where dumpFields
    // reads them.
    c.pointerY = &yyMenu;
    c.contentY = &nowContYMenu;
    menu_ = std::make_unique<DraggedList>(g_, *items_, *cont_, std::move(c));
}

CategoryScreen::~CategoryScreen() = default;

void CategoryScreen::setup() {
    g_.stop();
    g_.clickCheck = 0;
    // The content's drag area stays out of the pointer's way: presses and releases go to the items.
    stage::DisplayObject* drag = cont_->child("msk");
    drag->mouseEnabled = false;
    drag->mouseChildren = false;
    menu_->attachPress();
    initItemLooks();
    if (g_.flagIphoneX == 1) {
        layer_.child("txtZag1_form1")->y = 0;
        layer_.child("butOkCat5")->y = 1935;
        layer_.find("menuClip.formAddZadanie.msk")->setHeight(850);
        layer_.child("menuClip")->y = 820;
    }
    assets::showVariant(layer_, "txtZag1_form1", g_.lang);
    assets::showVariant(layer_, "butOkCat5.txt", g_.lang);
    assets::showVariant(layer_, "menuClip.txtHint", g_.lang);
    layer_.child("butOkCat5")->on(stage::PointerAction::Tap, "clickButOkCat5",
                                  [this](const stage::PointerEvent& e) { clickButOkCat5(e); });
}

void CategoryScreen::initItemLooks() {
    assets::showVariant(*items_, "cat0.nam", g_.lang);
    for (int n = 1; n < assets::category::kItems; ++n) {
        assets::showVariant(*items_, "cat" + std::to_string(n) + ".nam", g_.lang);
        showLook(n);
    }
}

void CategoryScreen::showLook(int number) {
    stage::DisplayObject* item = items_->child("cat" + std::to_string(number));
    int on = g_.onOffMenu[static_cast<size_t>(number)] == 0 ? 0 : 1;
    showFrame(*item, "fon", on + 1);
    showFrame(*item, "mark", on + 1);
    // Frames 1 to 7 are the off texts by language and 8 to 14 the on texts: lang 2 switched on
    // gives 7 + 2 + 1 = 10.
    showFrame(*item, "txtState", on * 7 + g_.lang + 1);
}

void CategoryScreen::checkActiveCat() {
    nowActiveCat = 0;
    for (int n = 1; n <= 8; ++n)
        if (g_.onOffMenu[static_cast<size_t>(n)] == 1) ++nowActiveCat;
}

void CategoryScreen::clickItem(int numItem) {
    // The count must be taken before the switch changes: a value above 1 then proves that another
    // category stays on when this one goes off. It is not refreshed after the change.
    checkActiveCat();
    if (numItem == 0) {
        g_.device.openUrl(g_.settings.storePage, "_blank");
        return;
    }
    if (numItem < 1 || numItem > 8) return;
    // A reference, so the assignments below change the game's own switch, and showLook already
    // reads the new value.
    int32_t& sw = g_.onOffMenu[static_cast<size_t>(numItem)];
    if (sw == 0) {
        sw = 1;
        showLook(numItem);
    } else if (nowActiveCat > 1) {
        sw = 0;
        showLook(numItem);
    }
    // Otherwise it is the only category on, and it stays on.
}

void CategoryScreen::clickButOkCat5(const stage::PointerEvent&) {
    // Names and deck not loaded yet in this launch (no answer from the server so far):
    // load them now, so the game never starts with empty names or an empty pool.
    if (g_.initLangRuns == 0) g_.initLang();
    // The pool copies the category lists, so it has to be built after any load above.
    initCategory();
    g_.showScreen(GameClip::kPlayers);
}

void CategoryScreen::initCategory() {
    // Starting from an empty pool keeps repeated calls from piling up duplicates. With switches 1
    // and 4 on, the pool becomes arrayBasic followed by arrayKids.
    g_.nowArray = PromptList();
    for (int n = 1; n <= 8; ++n) {
        if (g_.onOffMenu[static_cast<size_t>(n)] != 1) continue;
        const PromptList& list = g_.categoryList(n);
        g_.nowArray.insert(g_.nowArray.end(), list.begin(), list.end());
    }
}

std::vector<std::pair<std::string, std::string>> CategoryScreen::dumpFields() const {
    return {{"nowActiveCat", std::to_string(nowActiveCat)},
            {"yyMenu", jsonNumber(yyMenu)},
            {"nowContYMenu", jsonNumber(nowContYMenu)}};
}

}  // namespace game
