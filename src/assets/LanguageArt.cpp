#include "assets/LanguageArt.h"

#include <cmath>
#include <string>
#include <vector>

namespace assets {

namespace {

using stage::Color;
using stage::Point;
using stage::Rect;
using stage::rgb;
using Poly = std::vector<Point>;

// The flag stands in the middle of the screen; the arrows flank its name below it.
constexpr Rect kFlag{180, 560, 720, 480};
constexpr Rect kCaption{320, 1120, 440, 140};
constexpr double kRowY = 1100, kArrow = 180;
constexpr double kDotsY = 1340;

const Texts kLanguageNames = {"English", "Русский", "Deutsch", "Français", "Español", "Português", "Italiano"};

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The part of `subject` inside the convex polygon `clip`.
Poly clipTo(const Poly& subject, const Poly& clip) {
    double area = 0;
    for (size_t i = 0; i < clip.size(); ++i) area += cross({0, 0}, clip[i], clip[(i + 1) % clip.size()]);
    double sign = area >= 0 ? 1 : -1;
    Poly out = subject;
    for (size_t i = 0; i < clip.size() && !out.empty(); ++i) {
        Point a = clip[i], b = clip[(i + 1) % clip.size()];
        if (a.x == b.x && a.y == b.y) continue;
        Poly in = out;
        out.clear();
        for (size_t j = 0; j < in.size(); ++j) {
            Point p = in[j], q = in[(j + 1) % in.size()];
            double dp = sign * cross(a, b, p), dq = sign * cross(a, b, q);
            if (dp >= 0) out.push_back(p);
            if ((dp >= 0) != (dq >= 0)) {
                double t = dp / (dp - dq);
                out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
            }
        }
    }
    return out;
}

Poly rectPoly(Rect r) { return {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}}; }

Poly ellipsePoly(Point c, double rx, double ry) {
    Poly p;
    for (int i = 0; i < 48; ++i) {
        double a = 2 * M_PI * i / 48;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

// Paints the parts of one flag, each cut to the flag's rounded outline.
struct FlagPainter {
    stage::Shape& s;
    Rect r;
    Poly outline;

    void fill(const Poly& p, Color c) {
        Poly cut = clipTo(p, outline);
        if (cut.size() >= 3) s.polygon(std::move(cut), c);
    }
    void band(Rect b, Color c) { fill(rectPoly(b), c); }
    // Equal stripes, top to bottom or left to right.
    void stripes(bool vertical, std::initializer_list<Color> colors) {
        double n = static_cast<double>(colors.size()), i = 0;
        for (Color c : colors) {
            if (vertical) band({r.x + r.w * i / n - 0.5, r.y, r.w / n + 1, r.h}, c);
            else band({r.x, r.y + r.h * i / n - 0.5, r.w, r.h / n + 1}, c);
            ++i;
        }
    }
    // A band of half-width `hw` along the line from `a` to `b`, running on past both ends.
    void diagonal(Point a, Point b, double hw, Color c) {
        double len = std::hypot(b.x - a.x, b.y - a.y);
        Point d{(b.x - a.x) / len, (b.y - a.y) / len}, n{-d.y * hw, d.x * hw};
        a = {a.x - d.x * r.w, a.y - d.y * r.w};
        b = {b.x + d.x * r.w, b.y + d.y * r.w};
        fill({{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}}, c);
    }
};

void drawUnion(FlagPainter& f) {
    const Color blue = rgb(0x012169), red = rgb(0xc8102e), white = rgb(0xffffff);
    const Rect r = f.r;
    const double u = r.h / 30;  // the pattern is laid out in thirtieths of the height
    const Point c{r.x + r.w / 2, r.y + r.h / 2};
    const Point corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    f.band(r, blue);
    f.diagonal(corners[0], corners[2], 3 * u, white);
    f.diagonal(corners[1], corners[3], 3 * u, white);
    // The red of each diagonal arm runs beside its centre line: below it in the hoist half,
    // above it in the fly half, so the four arms turn like a pinwheel.
    for (const Point& k : corners) {
        double len = std::hypot(k.x - c.x, k.y - c.y);
        Point d{(k.x - c.x) / len, (k.y - c.y) / len}, n{-d.y, d.x};
        bool hoist = k.x < c.x;
        if ((n.y > 0) != hoist) n = {-n.x, -n.y};
        Point far{k.x + d.x * r.w, k.y + d.y * r.w};
        f.fill({c, far, {far.x + n.x * 2 * u, far.y + n.y * 2 * u}, {c.x + n.x * 2 * u, c.y + n.y * 2 * u}}, red);
    }
    f.band({r.x, c.y - 5 * u, r.w, 10 * u}, white);
    f.band({c.x - 5 * u, r.y, 10 * u, r.h}, white);
    f.band({r.x, c.y - 3 * u, r.w, 6 * u}, red);
    f.band({c.x - 3 * u, r.y, 6 * u, r.h}, red);
}

void drawPortugal(FlagPainter& f) {
    const Color green = rgb(0x046a38), red = rgb(0xda291c), yellow = rgb(0xffd21f), white = rgb(0xffffff),
                blue = rgb(0x0a3d91);
    const Rect r = f.r;
    const double split = r.x + r.w * 0.4;
    f.band({r.x, r.y, split - r.x + 0.5, r.h}, green);
    f.band({split, r.y, r.x + r.w - split, r.h}, red);
    // The golden sphere on the seam: a ring with a band across it.
    const Point c{split, r.y + r.h / 2};
    const double ro = r.h * 0.27, ri = r.h * 0.22;
    f.fill(ellipsePoly(c, ro, ro), yellow);
    Poly inner = ellipsePoly(c, ri, ri);
    f.fill(clipTo(inner, rectPoly({c.x - ro, c.y - ro, ro, 2 * ro})), green);
    f.fill(clipTo(inner, rectPoly({c.x, c.y - ro, ro, 2 * ro})), red);
    f.fill(clipTo(rectPoly({c.x - ro, c.y - r.h * 0.035, 2 * ro, r.h * 0.07}), inner), yellow);
    // The shield: red rim, white field, five small blue shields in a cross.
    auto shield = [&](double w, double h, double top) {
        Poly p{{c.x - w / 2, top}, {c.x + w / 2, top}};
        for (int i = 0; i <= 10; ++i) {
            double a = M_PI * i / 10;
            p.push_back({c.x + w / 2 * std::cos(a), top + h * 0.55 + h * 0.45 * std::sin(a)});
        }
        return p;
    };
    f.fill(shield(r.h * 0.24, r.h * 0.28, c.y - r.h * 0.15), red);
    f.fill(shield(r.h * 0.16, r.h * 0.2, c.y - r.h * 0.11), white);
    const double q = r.h * 0.045;
    const Point spots[5] = {{c.x, c.y - r.h * 0.055}, {c.x - r.h * 0.05, c.y}, {c.x, c.y}, {c.x + r.h * 0.05, c.y},
                            {c.x, c.y + r.h * 0.055}};
    for (const Point& p : spots) f.fill(ellipsePoly(p, q / 2, q / 2), blue);
}

}  // namespace

void drawSkyBackground(stage::Shape& s) {
    // Wider and taller than the stage, so that no border shows on long or wide screens.
    drawSky(s,
            {{90, 120, 23, 0xffc94a}, {980, 200, 17, 0xff7a59}, {160, 1560, 15, 0x3bc47a},
             {930, 1520, 25, 0xffc94a}, {60, 860, 13, 0xf0506e}, {1020, 900, 14, 0x3bc47a},
             {860, 60, 11, 0xffffff}, {240, 1880, 20, 0xff7a59}, {880, 1860, 13, 0xffffff}});
}

void drawFlag(stage::Shape& s, int number, Rect r) {
    const double radius = r.h * 0.09;
    s.roundRect({r.x, r.y + 14, r.w, r.h}, radius, rgb(0x000000, 70));
    s.roundRect({r.x - 6, r.y - 6, r.w + 12, r.h + 12}, radius + 6, rgb(0x2d2350, 110));
    FlagPainter f{s, r, stage::roundRectPoints(r, radius)};
    const Color white = rgb(0xffffff);
    switch (number) {
        case 1: drawUnion(f); break;
        case 2: f.stripes(false, {white, rgb(0x0039a6), rgb(0xd52b1e)}); break;
        case 3: f.stripes(false, {rgb(0x111111), rgb(0xdd0000), rgb(0xffce00)}); break;
        case 4: f.stripes(true, {rgb(0x0055a4), white, rgb(0xef4135)}); break;
        case 5: f.stripes(false, {rgb(0xaa151b), rgb(0xf1bf00), rgb(0xf1bf00), rgb(0xaa151b)}); break;
        case 6: drawPortugal(f); break;
        default: f.stripes(true, {rgb(0x009246), white, rgb(0xce2b37)}); break;
    }
    // A soft gloss over the upper part, as if the flag were a shiny sticker.
    Poly gloss = clipTo(rectPoly({r.x, r.y, r.w, r.h * 0.42}), f.outline);
    if (gloss.size() >= 3) s.polygon(std::move(gloss), rgb(0xffffff, 70), rgb(0xffffff, 0));
}

LanguageArt buildLanguageArt(stage::DisplayObject& layer) {
    using namespace palette;
    LanguageArt art;

    auto& fon = layer.add<stage::Shape>("fonLang");
    drawSkyBackground(fon);
    art.fonLang = &fon;

    // The panel: a white card with a chat icon on top, language-neutral.
    auto& form = layer.add<stage::DisplayObject>("formFlag");
    form.y = language::kPanelY;
    auto& panel = form.add<stage::Shape>("fonFlag");
    panel.roundRect({40, 14, 1000, 1240}, 70, rgb(0x000000, 50));
    panel.roundRect({40, 0, 1000, 1240}, 70, kPanel, rgb(0xfff4e0, 235));
    auto& icon = form.add<stage::Shape>("icon");
    icon.roundRect({290, 40, 290, 170}, 70, kAccent, kAccentDark);
    icon.polygon({{340, 190}, {410, 190}, {320, 250}}, kAccentDark);
    for (int i = 0; i < 3; ++i) icon.ellipse({338 + i * 52.0, 102, 30, 30}, kPaper);
    icon.roundRect({512, 102, 286, 180}, 78, kPaper);
    icon.roundRect({520, 110, 270, 164}, 70, kGreen, kGreenDark);
    icon.polygon({{700, 256}, {756, 256}, {772, 298}}, kGreenDark);
    for (int i = 0; i < 3; ++i) icon.ellipse({576 + i * 52.0, 177, 30, 30}, kPaper);
    art.formFlag = &form;

    // The flags, each with its language's own name and a row of seven dots.
    auto& flags = layer.add<stage::Clip>("flags", 7);
    for (int n = 1; n <= 7; ++n) {
        auto& f = flags.addOnFrame<stage::Shape>(n, "flag" + std::to_string(n));
        drawFlag(f, n, kFlag);
        for (int k = 1; k <= 7; ++k) {
            double cx = 540 + (k - 4) * 56.0, d = k == n ? 36 : 24;
            f.ellipse({cx - d / 2, kDotsY - d / 2, d, d}, k == n ? kAccent : kMuted);
        }
        flags.addOnFrame<stage::TextField>(n, "name" + std::to_string(n), kCaption, textStyle(64, kInk),
                                           kLanguageNames[static_cast<size_t>(n - 1)]);
    }
    flags.mouseChildren = false;
    flags.gotoAndStop(1);
    art.flags = &flags;

    auto arrow = [&](const std::string& name, double x, bool left) {
        auto& b = addButton(layer, name, {x, kRowY, kArrow, kArrow}, kAccent, kAccentDark);
        auto& a = b.add<stage::Shape>("arrow");
        double cx = x + kArrow / 2, cy = kRowY + kArrow / 2, s = left ? -1 : 1;
        a.polygon({{cx + s * 52, cy}, {cx - s * 34, cy - 58}, {cx - s * 34, cy + 58}}, kPaper);
        return &b;
    };
    art.butLeft = arrow("butLeft_formFlag", 120, true);
    art.butRight = arrow("butRight_formFlag", 780, false);

    // OK: drawn above its own origin, so that the tall layout's lower place still fits the screen.
    auto& ok = addButton(layer, "butOkStat2", {280, -200, 520, 180}, kGreen, kGreenDark);
    ok.y = language::kOkY;
    auto& tick = ok.add<stage::Shape>("tick");
    auto at = [](double u, double v) { return Point{440 + u * 80, -150 + v * 80}; };
    tick.polygon({at(0, 0.52), at(0.16, 0.36), at(0.38, 0.58), at(0.84, 0.02), at(1, 0.18), at(0.38, 0.9)}, kPaper);
    ok.add<stage::TextField>("txt", Rect{540, -180, 200, 140}, textStyle(76, kPaper, true, stage::Align::Left), "OK");
    art.butOk = &ok;
    return art;
}

}  // namespace assets
