#include "assets/ResultsArt.h"

#include <iterator>

namespace assets {

using stage::Rect;
using stage::rgb;

const Texts kResultsRoundWord = {"Round ", "Раунд ", "Runde ", "Round ", "Ronda ", "Rodada ", "Round "};

namespace {

const Texts kTitle = {"Scores", "Счёт", "Punktestand", "Scores", "Puntuación", "Placar", "Punteggi"};
const Texts kNext = {"Next round",      "Следующий раунд", "Nächste Runde", "Tour suivant",
                     "Siguiente ronda", "Próxima rodada",  "Prossimo round"};
const Texts kExit = {"End game",          "Закончить игру",   "Spiel beenden", "Terminer la partie",
                     "Terminar partida", "Encerrar partida", "Fine partita"};

const stage::Color kRowTop = rgb(0xf3f0fb);
const stage::Color kRowBottom = rgb(0xe4def5);
const stage::Color kExitTop = rgb(0x8c7fd0);
const stage::Color kExitBottom = rgb(0x6a5cb8);

void addSky(stage::Shape& sky, std::initializer_list<SkyDot> dots) {
    drawSky(sky, dots);
    // The card behind the score list.
    sky.roundRect({20, 220, 1040, 900}, 48, palette::kPanel);
}

}  // namespace

void buildResultsArt(stage::DisplayObject& layer) {
    auto& fon = layer.add<stage::Clip>("fon", 2);
    addSky(fon.addOnFrame<stage::Shape>(1, "regular"), {{70, 80, 28, 0xffc94a}, {1010, 110, 36, 0x3bc47a},
                                                        {90, 1290, 24, 0xff7a59}, {990, 1300, 30, 0xffc94a},
                                                        {540, 1880, 26, 0xf0506e}});
    addSky(fon.addOnFrame<stage::Shape>(2, "tall"), {{70, -80, 40, 0xffc94a}, {1010, -40, 30, 0x3bc47a},
                                                     {120, 1300, 46, 0xff7a59}, {960, 1380, 34, 0xffc94a},
                                                     {540, 1250, 22, 0xf0506e}, {90, 1700, 28, 0x3bc47a},
                                                     {1000, 1720, 26, 0xf0506e}});

    auto& title = addVariantText(layer, "statZagTxt", {60, 0, 960, 150}, textStyle(68, palette::kPaper), kTitle);
    title.y = 50;

    // The list is drawn at twice its own size: rows 60 units apart in the panel are 120 on the stage.
    // Seven rows and not a sliver of the eighth: the list's end is brought to its bottom edge.
    ListPanel list = addListPanel(layer, "formAddPlayers2", {10, 0, 520, 424}, 2);
    list.panel->y = -404;

    // The label and the buttons stand near their middle, so their places on tall screens (1553,
    // 1770, 1963) keep them whole on the screen down to a ratio of 2:1.
    layer.add<stage::TextField>("nowRoundTxt2", Rect{60, -30, 960, 110}, textStyle(60, palette::kPaper)).y = 1200;

    auto& exit =
        addLabelledButton(layer, "butExitGame", {-380, -85, 760, 150}, kExitTop, kExitBottom, kExit, "txt", 60);
    exit.x = 540;
    exit.y = 1435;
    auto& next = addLabelledButton(layer, "butNextRound", {-380, -85, 760, 150}, palette::kAccent,
                                   palette::kAccentDark, kNext, "txt", 60);
    next.x = 540;
    next.y = 1685;
}

std::unique_ptr<stage::DisplayObject> makePlayerItem2() {
    auto row = std::make_unique<stage::DisplayObject>("playerItem2");
    auto& bg = row->add<stage::Shape>("bg");
    bg.roundRect({15, 4, 510, 52}, 20, kRowTop, kRowBottom);
    bg.roundRect({428, 9, 90, 42}, 21, palette::kGold);
    stage::TextStyle name = textStyle(22, palette::kInk, true, stage::Align::Left);
    name.wrap = false;
    row->add<stage::TextField>("nameTxt", Rect{30, 4, 392, 52}, name);
    row->add<stage::TextField>("scoreTxt", Rect{428, 4, 90, 52}, textStyle(28, palette::kInk));
    return row;
}

}  // namespace assets
