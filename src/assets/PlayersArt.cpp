#include "assets/PlayersArt.h"

#include <string>

namespace assets {

using stage::Rect;
using stage::rgb;

// Each prefix ends in a space, so the number can follow it directly.
const Texts kPlayersCountPrefix = {"Players: ",  "Игроков: ",   "Spieler: ",  "Joueurs: ",
                                   "Jugadores: ", "Jogadores: ", "Giocatori: "};

namespace {

const Texts kTitle = {"Who’s playing?", "Кто играет?", "Wer spielt mit?", "Qui joue\u00a0?",
                      "¿Quién juega?",  "Quem vai jogar?", "Chi gioca?"};
const Texts kAdd = {"Add player",  "Добавить игрока",  "Spieler hinzufügen", "Ajouter un joueur",
                    "Añadir jugador", "Adicionar jogador", "Aggiungi giocatore"};
const Texts kRemove = {"Remove player", "Убрать игрока",  "Spieler entfernen", "Retirer un joueur",
                       "Quitar jugador", "Remover jogador", "Togli giocatore"};
const Texts kRounds = {"How many rounds?", "Сколько раундов?", "Wie viele Runden?", "Combien de tours\u00a0?",
                       "¿Cuántas rondas?", "Quantas rodadas?",  "Quanti round?"};
const Texts kStart = {"Start!", "Поехали!", "Los geht’s!", "C’est parti\u00a0!", "¡A jugar!", "Começar!", "Iniziamo!"};
const Texts kBack = {"Back", "Назад", "Zurück", "Retour", "Atrás", "Voltar", "Indietro"};

const stage::Color kRowTop = rgb(0xf3f0fb);
const stage::Color kRowBottom = rgb(0xe4def5);
const stage::Color kBackTop = rgb(0x8c7fd0);
const stage::Color kBackBottom = rgb(0x6a5cb8);

void addSky(stage::DisplayObject& layer) {
    drawSky(layer.add<stage::Shape>("fon0"), {{60, 90, 26, 0xffc94a}, {1020, 120, 34, 0x3bc47a},
                                              {540, 1900, 40, 0xf0506e}, {80, 2060, 24, 0x3bc47a},
                                              {1000, 1900, 30, 0xffc94a}});
}

// The face is centred on x but hangs from its top edge, so `cx` is the button's middle while the y
// set by the caller is its top.
stage::DisplayObject& addSymbolButton(stage::DisplayObject& layer, const std::string& name, double cx,
                                      const char* symbol) {
    auto& b = addButton(layer, name, {-110, 0, 220, 140}, palette::kAccent, palette::kAccentDark);
    b.add<stage::TextField>("sign", Rect{-110, 0, 220, 140}, textStyle(96, palette::kPaper), symbol);
    b.x = cx;
    return b;
}

}  // namespace

void buildPlayersArt(stage::DisplayObject& layer) {
    addSky(layer);
    auto& title = addVariantText(layer, "playersTxt", {60, 0, 960, 130}, textStyle(64, palette::kPaper), kTitle);
    title.y = 30;

    // The card behind the players list: one for the regular screen, a taller one for tall screens.
    auto& fon1 = layer.add<stage::Clip>("fon1", 2);
    fon1.y = 180;
    fon1.addOnFrame<stage::Shape>(1, "regular").roundRect({30, 0, 1020, 965}, 48, palette::kPanel);
    // From y 180 this card reaches 1500, past the top of "fon2" at 1180, so it fits only when the
    // parts below stand lower than they are placed here.
    fon1.addOnFrame<stage::Shape>(2, "tall").roundRect({30, 0, 1020, 1320}, 48, palette::kPanel);

    auto& count = layer.add<stage::TextField>("txtZag1_form2", Rect{60, 0, 960, 90}, textStyle(52, palette::kInk));
    count.y = 195;

    // The list is drawn at twice its own size: rows 50 units apart in the panel are 100 on the stage.
    ListPanel list = addListPanel(layer, "formAddPlayers", {15, 0, 520, 320}, 2);
    // Panel units count double on the stage: the view runs from -10 + 2 * 15 = 20 to 1060, centred
    // on x 540. The content rests at -344 + 2 * 322 = 300, just under the count, whose box ends at
    // 285.
    list.panel->x = -10;
    list.panel->y = -344;

    auto& del = addLabelledButton(layer, "butDel_form2", {-235, 0, 470, 150}, palette::kRed, palette::kRedDark,
                                  kRemove, "txt", 48);
    // The faces reach 235 units to either side, so the pair covers x 55 to 525 and 555 to 1025,
    // inside the card's 30 to 1050.
    del.x = 290;
    del.y = 975;
    auto& add = addLabelledButton(layer, "butAdd_form2", {-235, 0, 470, 150}, palette::kGreen,
                                  palette::kGreenDark, kAdd, "txt", 48);
    add.x = 790;
    add.y = 975;

    auto& fon2 = layer.add<stage::Shape>("fon2");
    fon2.roundRect({30, 0, 1020, 280}, 48, palette::kPanel);
    fon2.y = 1180;
    auto& rounds = addVariantText(layer, "txtZag2_form2", {60, 0, 960, 100}, textStyle(52, palette::kInk), kRounds);
    rounds.y = 1190;
    addSymbolButton(layer, "butTimeMinus_form2", 290, "−").y = 1302;
    addSymbolButton(layer, "butTimePlus_form2", 790, "+").y = 1302;
    auto& roundCount =
        layer.add<stage::TextField>("txtTimeRound_form2", Rect{390, -40, 300, 140}, textStyle(96, palette::kInk));
    // With its box starting 40 units above the origin, the number covers y 1303 to 1443, level
    // with the minus and plus buttons at 1302 to 1442.
    roundCount.y = 1343;

    // The two buttons stand on their middle, so their place on tall screens (1940) keeps them
    // whole on the screen down to a ratio of 2:1.
    auto& back =
        addLabelledButton(layer, "butBack6", {-240, -80, 480, 160}, kBackTop, kBackBottom, kBack, "txt", 60);
    back.x = 290;
    back.y = 1780;
    auto& ok = addLabelledButton(layer, "butOkCat6", {-240, -80, 480, 160}, palette::kAccent, palette::kAccentDark,
                                 kStart, "txt", 60);
    ok.x = 790;
    ok.y = 1780;
}

// The caller owns the returned row. `place` is printed as given, without a range check, and just
// once: a row that moves in the list keeps its old number until "num" is rewritten or the row is
// made anew. The art is drawn around x 0, so a row is positioned by its middle.
std::unique_ptr<stage::DisplayObject> makePlayerItem(int place) {
    auto row = std::make_unique<stage::DisplayObject>("playerItem");
    auto& bg = row->add<stage::Shape>("bg");
    // The 44-unit bar leaves 3 units free above and below in a 50-unit row, so neighbouring bars
    // stand 6 apart.
    bg.roundRect({-245, 3, 490, 44}, 18, kRowTop, kRowBottom);
    bg.ellipse({-240, 6, 38, 38}, palette::kAccent);
    row->add<stage::TextField>("num", Rect{-240, 6, 38, 38}, textStyle(22, palette::kPaper),
                               std::to_string(place));
    stage::TextStyle name = textStyle(24, palette::kInk, true, stage::Align::Left);
    // The field has room for one line at this size; a wrapped name would run into the next row.
    name.wrap = false;
    row->add<stage::TextField>("txt", Rect{-192, 3, 430, 44}, name);
    return row;
}

}  // namespace assets
