#include "assets/RoundArt.h"

#include "assets/Art.h"

namespace assets {

namespace {

using stage::Rect;
using stage::rgb;

// The card board and both cards share one size, centred on x 0 of their own space.
constexpr Rect kCard{-470, 0, 940, 1110};
constexpr double kCardRadius = 56;

const Texts kDraw = {"Draw a card", "Тянуть карту", "Karte ziehen", "Tirer une carte",
                     "Sacar carta", "Tirar carta",  "Pesca una carta"};
const Texts kStart = {"Start!", "Поехали!", "Los geht’s!", "C’est parti\u00a0!", "¡Adelante!", "Valendo!", "Via!"};
const Texts kYes = {"Yes", "Да", "Ja", "Oui", "Sí", "Sim", "Sì"};
const Texts kNo = {"No", "Нет", "Nein", "Non", "No", "Não", "No"};
const Texts kClick = {"Who’s next? Draw a\u00a0card!",   "Кто следующий? Тяни карту!",
                      "Wer ist dran? Zieh eine Karte!",  "À qui le tour\u00a0? Tire une carte\u00a0!",
                      "¿A quién le toca? ¡Saca una carta!", "De quem é a vez? Tire uma carta!",
                      "A chi tocca? Pesca una carta!"};

Rect inset(Rect r, double d) { return {r.x + d, r.y + d, r.w - 2 * d, r.h - 2 * d}; }

// The patterned back of a card: warm orange with a gold frame and a lattice of small diamonds.
void drawCardBack(stage::Shape& s) {
    s.roundRect({kCard.x, kCard.y + 14, kCard.w, kCard.h}, kCardRadius, rgb(0x000000, 70));
    s.roundRect(kCard, kCardRadius, palette::kGold);
    s.roundRect(inset(kCard, 16), kCardRadius - 14, palette::kAccent, palette::kAccentDark);
    s.roundRect(inset(kCard, 44), kCardRadius - 30, rgb(0xffffff, 60));
    s.roundRect(inset(kCard, 52), kCardRadius - 34, palette::kAccent, palette::kAccentDark);
    const double step = 96, half = 22;
    Rect area = inset(kCard, 90);
    for (double cy = area.y + step / 2; cy < area.y + area.h; cy += step)
        for (double cx = -step * 4; cx <= step * 4 + 1; cx += step) {
            bool odd = static_cast<int>((cy - area.y) / step) % 2 == 1;
            double x = cx + (odd ? step / 2 : 0);
            if (x - half < area.x || x + half > area.x + area.w) continue;
            s.polygon({{x, cy - half}, {x + half, cy}, {x, cy + half}, {x - half, cy}}, rgb(0xffc94a, 120));
        }
}

// The face of a card: white paper in a gold frame, with a dot in each corner.
void drawCardFront(stage::Shape& s) {
    s.roundRect({kCard.x, kCard.y + 14, kCard.w, kCard.h}, kCardRadius, rgb(0x000000, 70));
    s.roundRect(kCard, kCardRadius, palette::kGold);
    s.roundRect(inset(kCard, 16), kCardRadius - 14, palette::kPaper, rgb(0xfff4e0));
    s.roundRect(inset(kCard, 34), kCardRadius - 24, rgb(0xffc94a, 110));
    s.roundRect(inset(kCard, 40), kCardRadius - 28, palette::kPaper, rgb(0xfff4e0));
    const double d = 26;
    for (double cx : {kCard.x + 70, kCard.x + kCard.w - 70})
        for (double cy : {kCard.y + 70, kCard.y + kCard.h - 70})
            s.ellipse({cx - d / 2, cy - d / 2, d, d}, palette::kAccent);
}

stage::TextStyle promptStyle(double size) {
    stage::TextStyle s = textStyle(size, palette::kInk);
    s.minSize = size * 0.4;
    return s;
}

// The buttons' faces hang above their places, so the places the tall layout gives (y 1930
// and 1935) keep them whole on screens only a little more than twice as high as wide.
constexpr double kFaceLift = 80;

stage::DisplayObject& placed(stage::DisplayObject& o, double x, double y) {
    o.x = x;
    o.y = y;
    return o;
}

}  // namespace

void CardFace::drawSelf(stage::Renderer& r, const stage::Transform& t, double opacity) const {
    // Past 90 degrees the turn mirrors the board: that is when the front is the side in view.
    if ((t.sx < 0) == front_) stage::Shape::drawSelf(r, t, opacity);
}

RoundArt buildRoundArt(stage::DisplayObject& layer) {
    RoundArt a;

    a.fonRound = &layer.add<stage::Shape>("fonRound");
    // Wider and taller than the stage, so tall and wide screens show no edge.
    a.fonRound->rect(kSkyBackdrop, palette::kSkyTop, palette::kSkyBottom);
    const struct {
        double x, y, d;
    } bubbles[] = {{-60, 140, 260}, {880, 60, 220}, {930, 1180, 300}, {-120, 1340, 240}, {420, 1640, 160}};
    for (auto& b : bubbles) a.fonRound->ellipse({b.x, b.y, b.d, b.d}, rgb(0xffffff, 22));

    a.fonTablo = &layer.add<stage::Shape>("fonTablo");
    a.fonTablo->roundRect({30, 0, 1020, 1460}, 64, rgb(0x1b0b3a, 110), rgb(0x1b0b3a, 60));
    a.fonTablo->mouseEnabled = false;
    placed(*a.fonTablo, 0, 70);

    a.namePlayerTxt = &layer.add<stage::TextField>("namePlayerTxt", Rect{0, 0, 960, 100},
                                                   textStyle(64, palette::kPaper));
    placed(*a.namePlayerTxt, 60, 95);

    a.nowRoundTxtClip = &placed(layer.add<stage::DisplayObject>("nowRoundTxtClip"), 540, 208);
    auto& pill = a.nowRoundTxtClip->add<stage::Shape>("pill");
    pill.roundRect({-210, 6, 420, 84}, 42, rgb(0x000000, 60));
    pill.roundRect({-210, 0, 420, 84}, 42, palette::kGold, rgb(0xffb52e));
    pill.mouseEnabled = false;
    a.nowRoundTxt = &a.nowRoundTxtClip->add<stage::TextField>("nowRoundTxt", Rect{-195, 4, 390, 76},
                                                              textStyle(52, palette::kInk));

    // The board turns about its centre line: x 0 of its own space.
    a.tablo = &placed(layer.add<stage::DisplayObject>("tablo"), 540, 320);
    drawCardBack(a.tablo->add<CardFace>("back", false));
    drawCardFront(a.tablo->add<CardFace>("front", true));

    a.vopros = &placed(layer.add<stage::DisplayObject>("vopros"), 540, 320);
    auto& back = a.vopros->add<stage::Shape>("cardBack");
    drawCardBack(back);
    back.ellipse({-170, 250, 340, 340}, rgb(0x000000, 50));
    back.ellipse({-160, 230, 320, 320}, palette::kPaper, rgb(0xfff4e0));
    a.vopros->add<stage::TextField>("mark", Rect{-160, 230, 320, 320}, textStyle(230, palette::kAccent), "?");
    // A calm band under the hint keeps it readable over the pattern.
    back.roundRect({-420, 720, 840, 260}, 60, rgb(0xb8361f, 215));
    addVariantText(*a.vopros, "txtClick", Rect{-400, 730, 800, 240}, textStyle(64, palette::kPaper), kClick);

    a.voprosClip = &placed(layer.add<stage::DisplayObject>("voprosClip"), 540, 320);
    drawCardFront(a.voprosClip->add<stage::Shape>("cardFront"));
    // Room for the longest prompt of any deck (135 characters) at a size read from arm's length.
    const Rect textBox{-400, 80, 800, 950};
    a.txt = &a.voprosClip->add<stage::TextField>("txt", textBox, promptStyle(76));
    a.txt2 = &a.voprosClip->add<stage::TextField>("txt2", textBox, promptStyle(72));

    a.timeTxtClip = &placed(layer.add<stage::DisplayObject>("timeTxtClip"), 60, 1545);
    auto& dial = a.timeTxtClip->add<stage::Shape>("dial");
    dial.ellipse({0, 8, 140, 140}, rgb(0x000000, 60));
    dial.ellipse({0, 0, 140, 140}, palette::kAccent, palette::kAccentDark);
    dial.ellipse({12, 12, 116, 116}, palette::kPaper, rgb(0xfff4e0));
    dial.mouseEnabled = false;
    a.timeTxt = &a.timeTxtClip->add<stage::TextField>("timeTxt", Rect{12, 12, 116, 116},
                                                      textStyle(84, palette::kInk), "5");

    a.line = &layer.add<game::CountdownBar>("line", 780, 56);
    placed(*a.line, 240, 1587);

    a.butOpenVopros = &placed(addLabelledButton(layer, "butOpenVopros", {0, -kFaceLift, 700, 170}, palette::kAccent,
                                                palette::kAccentDark, kDraw, "label", 64),
                              190, 1720 + kFaceLift);
    a.butStartTimer = &placed(addLabelledButton(layer, "butStartTimer", {0, -kFaceLift, 700, 170}, palette::kGreen,
                                                palette::kGreenDark, kStart, "label", 64),
                              190, 1720 + kFaceLift);
    a.butNo = &placed(addLabelledButton(layer, "butNo", {0, -kFaceLift, 450, 170}, palette::kRed, palette::kRedDark, kNo,
                                        "label", 64),
                      60, 1720 + kFaceLift);
    a.butYes = &placed(addLabelledButton(layer, "butYes", {0, -kFaceLift, 450, 170}, palette::kGreen,
                                         palette::kGreenDark, kYes, "label", 64),
                       570, 1720 + kFaceLift);
    return a;
}

}  // namespace assets
