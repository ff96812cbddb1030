/*
 * Checks one table of control positions against the category, players, round and results screens
 * on three screen heights. For each height a new game is started and its start-up answers given,
 * then each screen is shown and its rows are looked up by path. The listed values apply to the
 * tall heights alone, while the test that a control stays whole on the screen runs on the regular
 * height too.
 */
#include <gtest/gtest.h>

#include "support/Script.h"

namespace {

using game::GameClip;

// The category, players, round and results screens on a tall screen: their controls take the tall
// places, and every control stays whole on the screen, down to the least tall of tall screens.
enum class Kind { Control, Panel, Height };  // a control stays whole on the screen; a panel's list may not
// Rows without a kind are controls, the strictest sort: they get both the value check and the
// check against the screen's edges.
struct Place {
    GameClip::Frame screen;
    const char* path;
    double value;  // the tall y, or the tall height
    Kind kind = Kind::Control;
};

// Paths start at the screen's own layer, and a dot steps into a child. A y value is relative to
// the object's parent, so the -350 of a nested panel is no stage position.
const Place kTallPlaces[] = {
    {GameClip::kCategory, "txtZag1_form1", 0},
    {GameClip::kCategory, "butOkCat5", 1935},
    {GameClip::kCategory, "menuClip", 820, Kind::Panel},
    {GameClip::kCategory, "menuClip.formAddZadanie.msk", 850, Kind::Height},
    {GameClip::kPlayers, "playersTxt", 0},
    {GameClip::kPlayers, "butBack6", 1940},
    {GameClip::kPlayers, "butOkCat6", 1940},
    {GameClip::kPlayers, "fon1", 185},
    {GameClip::kPlayers, "txtZag1_form2", 200},
    {GameClip::kPlayers, "butDel_form2", 1333},
    {GameClip::kPlayers, "butAdd_form2", 1333},
    {GameClip::kPlayers, "formAddPlayers", -350, Kind::Panel},
    {GameClip::kPlayers, "formAddPlayers.msk", 450, Kind::Height},
    {GameClip::kPlayers, "fon2", 1550},
    {GameClip::kPlayers, "txtZag2_form2", 1560},
    {GameClip::kPlayers, "butTimeMinus_form2", 1672},
    {GameClip::kPlayers, "butTimePlus_form2", 1672},
    {GameClip::kPlayers, "txtTimeRound_form2", 1713},
    {GameClip::kRound, "butOpenVopros", 1935},
    {GameClip::kRound, "butStartTimer", 1930},
    {GameClip::kRound, "butYes", 1930},
    {GameClip::kRound, "butNo", 1930},
    {GameClip::kRound, "fonTablo", 0, Kind::Panel},
    {GameClip::kRound, "namePlayerTxt", 36},
    {GameClip::kResults, "statZagTxt", 85},
    {GameClip::kResults, "nowRoundTxt2", 1553},
    {GameClip::kResults, "butExitGame", 1770},
    {GameClip::kResults, "butNextRound", 1963},
};

// Shows `screen`; the results screen with nine players after round 1 of 15.
void enter(testing_support::Script& s, GameClip::Frame screen) {
    GameClip& g = s.game();
    if (screen == GameClip::kResults || screen == GameClip::kRound) {
        // The round screen is shown before the results in the same game; without this the list
        // would grow to eighteen players.
        g.arrayPlayers.clear();
        for (int i = 0; i < 9; ++i) g.arrayPlayers.push_back({nullptr, "P" + std::to_string(i + 1), 0});
        g.nowRound = 1;
        g.roundScore = 15;
    }
    // Comes last, so that the players and round numbers are in place when the screen sets itself
    // up.
    g.showScreen(screen);
}

TEST(TallScreens, SetUpScreensTakeTheirTallPlacesAndStayWholeOnTheScreen) {
    const struct {
        int height;
        bool tall;
    } devices[] = {{1920, false}, {2162, true}, {2340, true}};
    // 2160 is the limit for a width of 1080, so 2162 lies just above it and leaves the least room
    // for the tall places. There the visible stage runs from y -121 to 2041, against -210 to 2130
    // at 2340.
    for (auto& d : devices) {
        testing_support::Script s;
        // Both requests are answered and the frame change waited for, so neither can disturb the
        // screens shown below.
        ASSERT_EQ(s.run("device width=1080 height=" + std::to_string(d.height) +
                        "\nstart\nanswer task ok x\nanswer flag ok <a>0</a>\nwait 20"),
                  "");
        ASSERT_EQ(s.game().flagIphoneX, d.tall ? 1 : 0);
        stage::Rect screen = s.runner().visibleArea();
        for (GameClip::Frame f : {GameClip::kCategory, GameClip::kPlayers, GameClip::kRound, GameClip::kResults}) {
            enter(s, f);
            stage::DisplayObject& layer = s.game().frameLayer(f);
            for (const Place& p : kTallPlaces) {
                if (p.screen != f) continue;
                stage::DisplayObject* o = layer.find(p.path);
                ASSERT_NE(o, nullptr) << p.path;
                if (d.tall) {
                    // Height rows compare the object's height, the others its y.
                    EXPECT_EQ(p.kind == Kind::Height ? o->height() : o->y, p.value) << p.path;
                }
                if (p.kind != Kind::Control) continue;
                // Nested controls have to be compared in stage coordinates, the same ones
                // visibleArea() uses.
                stage::Rect b = o->stageBounds();
                EXPECT_TRUE(b.y >= screen.y && b.y + b.h <= screen.y + screen.h)
                    << p.path << " at " << b.y << ".." << b.y + b.h << " on a 1080x" << d.height << " screen";
            }
        }
    }
}

}  // namespace
