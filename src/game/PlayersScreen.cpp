/*
 * Runs the screen where players are added or removed and the number of rounds is chosen. The
 * constructor builds the art once and ties a draggable list to it; setup() resets the player list
 * on every entry and wires the buttons. The add and delete handlers change g_.arrayPlayers, then
 * call showAllPlayers(), which lays the rows out again from those records. A row is owned by
 * items_ while it is shown and by rows_ while it is not, and its record keeps only a raw pointer
 * to it.
 */
#include "game/PlayersScreen.h"

#include <cmath>
#include <sstream>

#include "assets/PlayersArt.h"
#include "game/GameClip.h"
#include "stage/Stage.h"
#include "stage/TextField.h"

namespace game {

namespace {

// JSON has no NaN, so a field that still holds its starting NaN is dumped as null. Fifteen
// significant digits keep binary rounding noise out: 0.1 prints as 0.1.
std::string jsonNumber(double v) {
    if (std::isnan(v)) return "null";
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

// The y of the list at rest, which is also the upper limit of a drag.
constexpr double kTop = 322;

}  // namespace

PlayersScreen::PlayersScreen(GameClip& game)
    : yyy(std::nan("")), nowContY(std::nan("")), g_(game), layer_(game.frameLayer(GameClip::kPlayers)) {
    assets::buildPlayersArt(layer_);
    cont_ = layer_.find("formAddPlayers.cont");
    items_ = cont_->child("items");
    drag_ = cont_->child("msk");

    DraggedList::Config c;
    c.press = "downMouse";
    c.follower = "liveCont";
    c.release = "upMouse";
    c.followFromPress = true;
    // Read through a callback because setup() changes the limit after this object is built. On the
    // tall layout the add button stops at 9 players and the limit is 10, so the list stays put
    // there.
    c.moving = [this] { return static_cast<int64_t>(g_.arrayPlayers.size()) > g_.maxScroolPlayers; };
    c.largestY = kTop;
    // With 7 players showAllPlayers() sets a height of 530, so the lowest position is 322 - 530 +
    // 500 = 292, a travel of 30.
    c.smallestY = [this] { return kTop - drag_->height() + 500; };
    c.onTick = [this] { g_.device.log("arrayPlayers.length: " + std::to_string(g_.arrayPlayers.size())); };
    c.pointerY = &yyy;
    c.contentY = &nowContY;
    list_ = std::make_unique<DraggedList>(g_, *drag_, *cont_, std::move(c));
}

PlayersScreen::~PlayersScreen() = default;

void PlayersScreen::setup() {
    g_.stop();
    g_.arrayPlayers.clear();
    // This must be set before the loop below that adds two players: at its initial 0 the add
    // handler would return at once and the loop would never end.
    maxPlayers = 10;
    g_.maxScroolPlayers = 6;
    if (g_.flagIphoneX == 1) {
        g_.maxScroolPlayers = 10;
        maxPlayers = 9;
    }
    list_->attachPress();
    using stage::PointerAction;
    using stage::PointerEvent;
    layer_.child("butAdd_form2")->on(PointerAction::Tap, "clickButAdd_form2",
                                     [this](const PointerEvent&) { clickButAdd_form2(); });
    layer_.child("butDel_form2")->on(PointerAction::Tap, "clickButDel_form2",
                                     [this](const PointerEvent&) { clickButDel_form2(); });
    while (g_.arrayPlayers.size() < 2) clickButAdd_form2();
    layer_.child("butTimePlus_form2")->on(PointerAction::Tap, "clickTimePlus",
                                          [this](const PointerEvent&) { clickTimePlus(); });
    layer_.child("butTimeMinus_form2")->on(PointerAction::Tap, "clickTimeMinus",
                                           [this](const PointerEvent&) { clickTimeMinus(); });
    // The round count is only displayed here, not reset, so an earlier choice survives a return to
    // this screen.
    showRoundScore();
    if (g_.flagIphoneX == 1) {
        // These are absolute positions, so applying them again on each entry gives the same
        // layout. Every name must be a direct child of the layer.
        const struct {
            const char* name;
            double y;
        } places[] = {{"playersTxt", 0},          {"butBack6", 1940},          {"butOkCat6", 1940},
                      {"fon1", 185},              {"txtZag1_form2", 200},      {"butDel_form2", 1333},
                      {"butAdd_form2", 1333},     {"formAddPlayers", -350},    {"fon2", 1550},
                      {"txtZag2_form2", 1560},    {"butTimeMinus_form2", 1672}, {"butTimePlus_form2", 1672},
                      {"txtTimeRound_form2", 1713}};
        for (auto& p : places) layer_.child(p.name)->y = p.y;
        if (auto* fon1 = dynamic_cast<stage::Clip*>(layer_.child("fon1"))) fon1->gotoAndStop(2);
        layer_.find("formAddPlayers.msk")->setHeight(450);
    }
    for (const char* path : {"playersTxt", "txtZag2_form2", "butAdd_form2.txt", "butDel_form2.txt", "butOkCat6.txt",
                             "butBack6.txt"})
        assets::showVariant(layer_, path, g_.lang);
    layer_.child("butOkCat6")->on(PointerAction::Tap, "clickButOkCat6",
                                  [this](const PointerEvent&) { clickButOkCat6(); });
    layer_.child("butBack6")->on(PointerAction::Tap, "clickButBack6",
                                 [this](const PointerEvent&) { clickButBack6(); });
}

// Does nothing once maxPlayers is reached. With two players present, the new row is made with
// number 3 and takes the name at index 2, or an empty name if the list of names is shorter.
void PlayersScreen::clickButAdd_form2() {
    size_t count = g_.arrayPlayers.size();
    if (static_cast<int64_t>(count) >= maxPlayers) return;
    std::unique_ptr<stage::DisplayObject> row = assets::makePlayerItem(static_cast<int>(count) + 1);
    PlayerRecord record;
    record.clip = row.get();
    // The player takes the default name of their place in the list.
    record.txtNames = count < g_.arrayNamePlayers.size() ? g_.arrayNamePlayers[count] : std::string();
    record.score = 0;
    // The key is read before the assignment moves the pointer, and the row itself stays at the
    // same address, so record.clip remains valid.
    rows_[row.get()] = std::move(row);
    g_.arrayPlayers.push_back(std::move(record));
    showAllPlayers();
}

// Two players are the minimum. Only the record is dropped here; showAllPlayers() then finds that
// its row has no owner in the list and disposes of it.
void PlayersScreen::clickButDel_form2() {
    if (g_.arrayPlayers.size() > 2) g_.arrayPlayers.pop_back();
    showAllPlayers();
}

void PlayersScreen::showAllPlayers() {
    // All rows are parked in rows_ first, so whatever remains there after the records have claimed
    // theirs belongs to removed players.
    while (!items_->children().empty()) {
        stage::DisplayObject& row = *items_->children().front();
        rows_[&row] = items_->removeChild(row);
    }
    for (size_t i = 0; i < g_.arrayPlayers.size(); ++i) {
        PlayerRecord& record = g_.arrayPlayers[i];
        auto it = rows_.find(record.clip);
        if (it == rows_.end()) continue;
        g_.device.log(std::to_string(i));
        stage::DisplayObject& row = items_->addChild(std::move(it->second));
        // The entry is now an emptied pointer and must go, or the disposal loop below would meet
        // it.
        rows_.erase(it);
        row.x = 275;
        row.y = 50.0 * static_cast<double>(i);
        if (auto* txt = dynamic_cast<stage::TextField*>(row.child("txt"))) txt->setText(record.txtNames);
    }
    // Rows of players no longer in the list go with them (after the event that removed them).
    stage::Stage* s = g_.stage();
    for (auto& [ptr, row] : rows_)
        if (s) s->retire(std::move(row));
    rows_.clear();

    double count = static_cast<double>(g_.arrayPlayers.size());
    drag_->setHeight(180 + 50 * count);
    // Needs the height set just above. A list over the limit jumps to its lowest drag position,
    // which brings the newest row into view; the formula must match smallestY in the constructor.
    if (static_cast<int64_t>(g_.arrayPlayers.size()) > g_.maxScroolPlayers) cont_->y = kTop - drag_->height() + 500;
    else cont_->y = kTop;
    if (auto* label = dynamic_cast<stage::TextField*>(layer_.child("txtZag1_form2"))) {
        // An index outside 0 to 6 falls back to 0, which keeps the table lookup in range.
        int lang = g_.lang >= 0 && g_.lang <= 6 ? g_.lang : 0;
        label->setText(std::string(assets::kPlayersCountPrefix[static_cast<size_t>(lang)]) +
                       std::to_string(g_.arrayPlayers.size()));
    }
}

void PlayersScreen::showRoundScore() {
    if (auto* t = dynamic_cast<stage::TextField*>(layer_.child("txtTimeRound_form2")))
        t->setText(std::to_string(g_.roundScore));
}

// Stops at 5: 10 becomes 5, and 5 fails the test.
void PlayersScreen::clickTimeMinus() {
    if (g_.roundScore >= 10) g_.roundScore -= 5;
    showRoundScore();
}

// Stops at 50: 45 becomes 50, and 50 fails the test.
void PlayersScreen::clickTimePlus() {
    if (g_.roundScore <= 45) g_.roundScore += 5;
    showRoundScore();
}

void PlayersScreen::clickButOkCat6() {
    // Set before the switch, since the round screen prints this number in its set-up.
    g_.nowRound = 1;
    g_.showScreen(GameClip::kRound);
}

void PlayersScreen::clickButBack6() { g_.showScreen(GameClip::kCategory); }

std::vector<std::pair<std::string, std::string>> PlayersScreen::dumpFields() const {
    return {{"maxPlayers", std::to_string(maxPlayers)}, {"yyy", jsonNumber(yyy)}, {"nowContY", jsonNumber(nowContY)}};
}

}  // namespace game
