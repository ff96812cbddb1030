#include "assets/CategoryArt.h"

#include <string>

namespace assets {

using stage::Rect;
using stage::rgb;

// Row n labels item n, so the rows must keep the order of the "cat" numbers. A missing row would
// still compile and leave null text pointers. The extern declaration in the header gives this
// const array its external linkage.
const Texts kCategoryNames[category::kItems] = {
    {"More games", "Другие игры", "Mehr Spiele", "Plus de jeux", "Más juegos", "Mais jogos", "Altri giochi"},
    {"Basics", "Основные", "Basis", "Les bases", "Lo básico", "O básico", "Le basi"},
    {"Big Pack", "Большой набор", "Großes Paket", "Grand paquet", "Paquete grande", "Pacote grande",
     "Pacchetto grande"},
    {"Music", "Музыка", "Musik", "Musique", "Música", "Música", "Musica"},
    {"Kids", "Для детей", "Für Kinder", "Enfants", "Niños", "Crianças", "Bambini"},
    {"Grown-ups", "Для взрослых", "Für Erwachsene", "Pour adultes", "Para adultos", "Para adultos",
     "Per adulti"},
    {"Just for Fun", "Веселье", "Spaß", "Pour rire", "Diversión", "Diversão", "Divertimento"},
    {"School", "Школа", "Schule", "École", "Escuela", "Escola", "Scuola"},
    {"Nature", "Природа", "Natur", "Nature", "Naturaleza", "Natureza", "Natura"},
};

const Texts kCategoryOff = {"Off", "Выключена", "Aus", "Désactivée", "Desactivada", "Desligada", "Disattivata"};
const Texts kCategoryOn = {"On", "Включена", "An", "Activée", "Activada", "Ligada", "Attiva"};

namespace {

const Texts kTitle = {"Pick your categories", "Выбери категории", "Wähle die Kategorien",
                      "Choisis les catégories", "Elige las categorías", "Escolha as categorias",
                      "Scegli le categorie"};
const Texts kHint = {
    "Tap a category to switch it on or off. Drag the list to see them all.",
    "Нажми на категорию, чтобы включить или выключить её. Прокрути список, чтобы увидеть все.",
    "Tippe auf eine Kategorie, um sie an- oder auszuschalten. Zieh die Liste, um alle zu sehen.",
    "Touche une catégorie pour l’activer ou la désactiver. Fais glisser la liste pour tout voir.",
    "Toca una categoría para activarla o desactivarla. Desliza la lista para verlas todas.",
    "Toque em uma categoria para ligar ou desligar. Arraste a lista para ver todas.",
    "Tocca una categoria per attivarla o disattivarla. Trascina l’elenco per vederle tutte.",
};
const Texts kOk = {"Next", "Дальше", "Weiter", "Suivant", "Siguiente", "Avançar", "Avanti"};

// The menu: the view shows 780 units of a 1222-unit content (850 on tall screens), so the
// content's travel between 322 and -120 (-50) brings every item into view.
constexpr double kViewTop = 322;
constexpr double kViewHeight = 780;
// Eight pitches and one card make 8 * 136 + 120 = 1208, and the last shadow ends at 1214, so 1222
// leaves a small margin. The travel follows from it: 322 - (1222 - 780) = -120. Another item or a
// new pitch changes both numbers.
constexpr double kContentHeight = 1222;
// In the item's own units. Face, shadow and hit area all derive from this rectangle, so they stay
// aligned when it changes.
constexpr Rect kCard{40, 0, 1000, 120};

const stage::Color kOffTop = rgb(0xf3f0fb);
const stage::Color kOffBottom = rgb(0xdcd6f0);
const stage::Color kOffInk = rgb(0x6b6590);

void addSky(stage::DisplayObject& layer) {
    drawSky(layer.add<stage::Shape>("fonCat"),
            {{90, 1480, 46, 0xffc94a}, {980, 1420, 30, 0xff7a59}, {170, 1620, 22, 0x3bc47a},
             {900, 1600, 52, 0xf0506e}, {540, 1530, 18, 0xffffff}, {60, 260, 20, 0xffc94a},
             {1030, 250, 26, 0x3bc47a}, {760, 1880, 34, 0xffc94a}, {300, 1900, 28, 0xff7a59}});
}

// The shadow goes down first, 6 units lower, so the face drawn over it leaves just the lower edge
// showing.
void addCardShadow(stage::Shape& s, stage::Color top, stage::Color bottom) {
    s.roundRect({kCard.x, kCard.y + 6, kCard.w, kCard.h}, 36, rgb(0x000000, 50));
    s.roundRect(kCard, 36, top, bottom);
}

// Item 0 stays at y 0 and has no off and on looks: its "fon" is a plain shape, and it has no
// "mark" or "txtState". Code that switches item states has to start at item 1.
void addMoreGamesItem(stage::DisplayObject& items) {
    auto& item = items.add<stage::DisplayObject>("cat0");
    auto& face = item.add<stage::Shape>("fon");
    addCardShadow(face, palette::kGold, rgb(0xffa94a));
    // A store badge: a white disc with a play arrow.
    auto& badge = item.add<stage::Shape>("icon");
    badge.ellipse({70, 15, 90, 90}, palette::kPaper);
    badge.polygon({{102, 38}, {102, 82}, {140, 60}}, palette::kAccent);
    addVariantText(item, "nam", {190, 0, 800, 120}, textStyle(56, palette::kInk, true, stage::Align::Left),
                   kCategoryNames[0]);
    auto& hit = item.add<stage::Shape>("mskCat0");
    hit.rect(kCard, rgb(0xffffff, 0));
}

// Needs n from 1 to 8, as n picks both the label row and the place: item 3 stands at y 408. To
// show an item as on, "fon" and "mark" go to frame 2 and "txtState" to the language's frame in its
// second half.
void addCategoryItem(stage::DisplayObject& items, int n) {
    auto& item = items.add<stage::DisplayObject>("cat" + std::to_string(n));
    item.y = category::kItemPitch * n;
    auto& fon = item.add<stage::Clip>("fon", 2);
    addCardShadow(fon.addOnFrame<stage::Shape>(1, "off"), kOffTop, kOffBottom);
    addCardShadow(fon.addOnFrame<stage::Shape>(2, "on"), palette::kGreen, palette::kGreenDark);

    auto& mark = item.add<stage::Clip>("mark", 2);
    auto& ring = mark.addOnFrame<stage::Shape>(1, "off");
    ring.ellipse({70, 15, 90, 90}, kOffInk);
    // Covers the middle of the first disc with the card's top colour, which leaves a ring 10 units
    // wide.
    ring.ellipse({80, 25, 70, 70}, kOffTop);
    auto& tick = mark.addOnFrame<stage::Shape>(2, "on");
    tick.ellipse({70, 15, 90, 90}, palette::kPaper);
    tick.line({92, 62}, {109, 80}, 12, palette::kGreenDark);
    // Starts 2 units left of the first stroke's end, so the strokes overlap at the corner of the
    // tick.
    tick.line({107, 80}, {140, 42}, 12, palette::kGreenDark);

    // The name's box ends at x 750, just before the state text begins at 760; item 0 has no state
    // text and can use 800 units.
    addVariantText(item, "nam", {190, 0, 560, 120}, textStyle(56, palette::kInk, true, stage::Align::Left),
                   kCategoryNames[n]);

    auto& state = item.add<stage::Clip>("txtState", 14);
    // Frames count from 1: off fills 1 to 7, on fills 8 to 14. On in Spanish (lang 4) is 1 * 7 + 4
    // + 1 = 12.
    for (int on = 0; on < 2; ++on)
        for (int lang = 0; lang < 7; ++lang) {
            const Texts& t = on ? kCategoryOn : kCategoryOff;
            state.addOnFrame<stage::TextField>(on * 7 + lang + 1, "v" + std::to_string(on * 7 + lang + 1),
                                               Rect{760, 0, 250, 120},
                                               textStyle(40, on ? palette::kInk : kOffInk, true, stage::Align::Right),
                                               t[static_cast<size_t>(lang)]);
        }

    // On top of the item, so a release anywhere on it reports the hit area.
    auto& hit = item.add<stage::Shape>("mskCat" + std::to_string(n));
    hit.rect(kCard, rgb(0xffffff, 0));
}

}  // namespace

void buildCategoryArt(stage::DisplayObject& layer) {
    addSky(layer);
    auto& title = addVariantText(layer, "txtZag1_form1", {60, 0, 960, 140}, textStyle(64, palette::kPaper), kTitle);
    title.y = 80;

    auto& menu = layer.add<stage::DisplayObject>("menuClip");
    menu.y = 760;
    auto& panel = menu.add<stage::DisplayObject>("formAddZadanie");
    // The offsets add up: 760 - 792 + 322 puts the top of the view at y 290 of the layer, below
    // the title's box, which ends at 220. Changing this one moves the list but not the hint, which
    // hangs on the menu itself.
    panel.y = -792;
    auto& view = panel.add<stage::Shape>("msk");
    view.rect({0, 0, 1080, kViewHeight}, palette::kPaper);
    view.y = kViewTop;
    auto& cont = panel.add<stage::DisplayObject>("cont");
    cont.y = kViewTop;
    // The mask is a sibling of the content, not its child, so it stays in place while the content
    // moves.
    cont.setMask(&view);
    auto& items = cont.add<stage::DisplayObject>("items");
    addMoreGamesItem(items);
    for (int n = 1; n < category::kItems; ++n) addCategoryItem(items, n);
    auto& drag = cont.add<stage::Shape>("msk");
    drag.rect({0, 0, 1080, kContentHeight}, rgb(0xffffff, 0));
    // This area lies above the items and spans the whole content, so it must let the pointer
    // through for taps to reach the hit areas below it.
    drag.mouseEnabled = false;

    auto& hint = addVariantText(menu, "txtHint", {80, 0, 920, 150}, textStyle(40, palette::kPaper, false), kHint);
    hint.y = 460;
    hint.mouseEnabled = false;
    hint.mouseChildren = false;

    // The button stands on its middle, so its place on tall screens (1935) keeps it whole on the
    // screen down to a ratio of 2:1.
    auto& ok = addLabelledButton(layer, "butOkCat5", {-270, -80, 540, 160}, palette::kAccent, palette::kAccentDark,
                                 kOk, "txt", 60);
    ok.x = 540;
    ok.y = 1780;
}

}  // namespace assets
