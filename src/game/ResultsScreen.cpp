/*
 * Shows the scores after a round and leads on to the next round or back to the categories. The
 * constructor builds the art and the draggable list once; setup() refills the rows from
 * g_.arrayPlayers, writes the round label and decides whether another round is offered. The rows
 * are plain copies of the records, so a later change of score shows only after showAllPlayers2()
 * runs again.
 */
#include "game/ResultsScreen.h"

#include <cmath>
#include <sstream>

#include "assets/ResultsArt.h"
#include "game/GameClip.h"
#include "stage/TextField.h"

namespace game {

namespace {

// A NaN becomes null, as JSON has no form for it.
std::string jsonNumber(double v) {
    if (std::isnan(v)) return "null";
    std::ostringstream s;
    s.precision(15);
    s << v;
    return s.str();
}

constexpr double kTop = 322;

// A null object or one that is not a text field is passed over silently.
void setText(stage::DisplayObject* o, const std::string& text) {
    if (auto* t = dynamic_cast<stage::TextField*>(o)) t->setText(text);
}

}  // namespace

ResultsScreen::ResultsScreen(GameClip& game)
    : yyy2(std::nan("")), nowContY2(std::nan("")), g_(game), layer_(game.frameLayer(GameClip::kResults)) {
    assets::buildResultsArt(layer_);
    cont_ = layer_.find("formAddPlayers2.cont");
    items_ = cont_->child("items");
    drag_ = cont_->child("msk");

    DraggedList::Config c;
    c.press = "downMouse2";
    c.follower = "liveCont2";
    c.release = "upMouse2";
    c.followFromPress = true;
    c.moving = [this] { return g_.arrayPlayers.size() > 7; };
    c.largestY = kTop;
    // Eight players give a height of 170 + 480 = 650, so the list can be dragged from 322 up to
    // 322 - 650 + 600 = 272.
    c.smallestY = [this] { return kTop - drag_->height() + 600; };
    c.pointerY = &yyy2;
    c.contentY = &nowContY2;
    list_ = std::make_unique<DraggedList>(g_, *drag_, *cont_, std::move(c));
}

ResultsScreen::~ResultsScreen() = default;

void ResultsScreen::setup() {
    g_.stop();
    showAllPlayers2();
    list_->attachPress();
    if (g_.flagIphoneX == 1) {
        layer_.child("statZagTxt")->y = 85;
        if (auto* fon = dynamic_cast<stage::Clip*>(layer_.child("fon"))) fon->gotoAndStop(2);
        layer_.child("nowRoundTxt2")->y = 1553;
        layer_.child("butExitGame")->y = 1770;
        layer_.child("butNextRound")->y = 1963;
    }
    int lang = g_.lang >= 0 && g_.lang <= 6 ? g_.lang : 0;
    setText(layer_.child("nowRoundTxt2"), std::string(assets::kResultsRoundWord[static_cast<size_t>(lang)]) +
                                              std::to_string(g_.nowRound) + "/" + std::to_string(g_.roundScore));
    // In the last round, for example 5/5, the button is hidden and only the exit remains.
    layer_.child("butNextRound")->visible = g_.nowRound < g_.roundScore;
    for (const char* path : {"butExitGame.txt", "butNextRound.txt", "statZagTxt"})
        assets::showVariant(layer_, path, g_.lang);
    using stage::PointerAction;
    using stage::PointerEvent;
    layer_.child("butNextRound")->on(PointerAction::Tap, "clickButNextRound",
                                     [this](const PointerEvent&) { clickButNextRound(); });
    layer_.child("butExitGame")->on(PointerAction::Tap, "clickButExitGame",
                                    [this](const PointerEvent&) { clickButExitGame(); });
}

// Builds new rows on every call, so the old ones are removed first; otherwise each visit would add
// a second set. Rows sit 60 apart, the third at y 120.
void ResultsScreen::showAllPlayers2() {
    items_->removeChildren();
    for (size_t i = 0; i < g_.arrayPlayers.size(); ++i) {
        const PlayerRecord& record = g_.arrayPlayers[i];
        g_.device.log(std::to_string(i));
        std::unique_ptr<stage::DisplayObject> made = assets::makePlayerItem2();
        setText(made->child("nameTxt"), record.txtNames);
        setText(made->child("scoreTxt"), std::to_string(record.score));
        made->x = 0;
        made->y = 60.0 * static_cast<double>(i);
        items_->addChild(std::move(made));
    }
    drag_->setHeight(170 + 60 * static_cast<double>(g_.arrayPlayers.size()));
    // Undoes any drag from an earlier visit, so the list opens at its first row.
    cont_->y = kTop;
}

// Has no upper check of its own: it relies on setup() hiding the button in the last round. The
// count goes up before the switch because the round screen reads it on entry.
void ResultsScreen::clickButNextRound() {
    ++g_.nowRound;
    g_.showScreen(GameClip::kRound);
}

void ResultsScreen::clickButExitGame() { g_.showScreen(GameClip::kCategory); }

std::vector<std::pair<std::string, std::string>> ResultsScreen::dumpFields() const {
    return {{"yyy2", jsonNumber(yyy2)}, {"nowContY2", jsonNumber(nowContY2)}};
}

}  // namespace game
