#include "assets/RulesArt.h"

#include <cmath>
#include <string>

#include "assets/LanguageArt.h"

namespace assets {

namespace {

using stage::Point;
using stage::Rect;
using stage::rgb;

// The buttons are drawn from x 12 to 698 of their own space: at x 183 they stand centred on the
// stage, and at x -700 or further left they are wholly off it.
constexpr Rect kMainFace{12, 560, 686, 160};     // below the origin at kButtonY
constexpr Rect kFeedbackFace{12, 1370, 686, 150};  // its origin stays at y 0
constexpr double kDotsY = 840;                    // below the indicator's origin
constexpr Rect kTitleBox{60, 150, 960, 190};

// The white sheet behind each page's text, and the box of the text on it.
struct PageLayout {
    Rect sheet;
    Rect body;
};
constexpr PageLayout kLayouts[rules::kPages] = {
    {{50, 360, 980, 1400}, {100, 400, 880, 1320}},
    {{50, 360, 980, 1400}, {100, 400, 880, 1320}},
    {{50, 360, 980, 980}, {100, 400, 880, 900}},
    {{50, 360, 980, 1160}, {100, 600, 880, 880}},
};

// The three pages of rules share one body size; the short, centred thanks is set a little larger.
// Fitting may shrink a text to 40 at the least.
constexpr double kBodySize[rules::kPages] = {54, 54, 54, 56};

stage::TextStyle bodyStyle(double size, bool centred) {
    stage::TextStyle s = textStyle(size, palette::kInk, false, centred ? stage::Align::Center : stage::Align::Left);
    s.minSize = 40;
    s.middle = centred;
    return s;
}

// Button labels stay on one line and shrink instead.
stage::TextStyle labelStyle(double size) {
    stage::TextStyle s = textStyle(size, palette::kPaper);
    s.wrap = false;
    return s;
}

std::vector<Point> star(Point c, double outer, double inner) {
    std::vector<Point> p;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + M_PI * i / 5, r = i % 2 == 0 ? outer : inner;
        p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
}

void buildPage(stage::Clip& rules, int page) {
    const PageLayout& l = kLayouts[page - 1];
    auto& layer = rules.frameLayer(page);
    auto& sheet = layer.add<stage::Shape>("fonPage");
    sheet.roundRect({l.sheet.x, l.sheet.y + 14, l.sheet.w, l.sheet.h}, 64, rgb(0x000000, 50));
    sheet.roundRect(l.sheet, 64, palette::kPanel, rgb(0xfff4e0, 235));
    if (page == 4) {
        // Five gold stars: the rating that page 4 asks for.
        for (int i = 0; i < 5; ++i) {
            Point c{540 + (i - 2) * 150.0, 480};
            sheet.polygon(star({c.x, c.y + 6}, 62, 27), rgb(0x000000, 40));
            sheet.polygon(star(c, 62, 27), palette::kGold, rgb(0xf5a524));
        }
    }
    addVariantText(layer, "txt1", kTitleBox, textStyle(84, palette::kPaper), kRulesTitle[page - 1]);
    addVariantText(layer, "txt2", l.body, bodyStyle(kBodySize[page - 1], page == 4), kRulesBody[page - 1]);
}

// Four dots, the current page's larger and gold; arrows show which way the pages turn.
void buildPoints(stage::Clip& rules) {
    auto& points = rules.add<stage::Clip>("points", rules::kPages);
    points.y = rules::kPointsY;
    points.mouseEnabled = false;
    points.mouseChildren = false;
    for (int page = 1; page <= rules::kPages; ++page) {
        auto& s = points.addOnFrame<stage::Shape>(page, "dots" + std::to_string(page));
        for (int k = 1; k <= rules::kPages; ++k) {
            double cx = 540 + (k - 2.5) * 64, d = k == page || page == 4 ? 36 : 24;
            s.ellipse({cx - d / 2, kDotsY - d / 2, d, d}, k == page || page == 4 ? palette::kGold : rgb(0xffffff, 160));
        }
        const stage::Color arrow = rgb(0xffffff, 200);
        if (page <= 2) s.polygon({{736, kDotsY}, {712, kDotsY - 22}, {712, kDotsY + 22}}, arrow);
        if (page >= 2 && page <= 3) s.polygon({{344, kDotsY}, {368, kDotsY - 22}, {368, kDotsY + 22}}, arrow);
    }
}

// A button whose whole look has one frame per language.
stage::Clip& buildVariantButton(stage::Clip& rules, const std::string& name, stage::Color top, stage::Color bottom,
                                const Texts& label) {
    auto& b = rules.add<stage::Clip>(name, 7);
    auto& face = b.add<stage::Shape>("face");
    face.roundRect({kMainFace.x, kMainFace.y + 8, kMainFace.w, kMainFace.h}, 48, rgb(0x000000, 60));
    face.roundRect(kMainFace, 48, top, bottom);
    face.roundRect({kMainFace.x + 24, kMainFace.y + 12, kMainFace.w - 48, 44}, 22, rgb(0xffffff, 50),
                   rgb(0xffffff, 0));
    Rect box{kMainFace.x + 40, kMainFace.y + 8, kMainFace.w - 80, kMainFace.h - 16};
    stage::TextStyle style = labelStyle(62);
    for (int i = 0; i < 7; ++i)
        b.addOnFrame<stage::TextField>(i + 1, "v" + std::to_string(i + 1), box, style, label[static_cast<size_t>(i)]);
    b.mouseChildren = false;
    b.y = rules::kButtonY;
    return b;
}

void buildFeedback(stage::Clip& rules) {
    auto& b = addButton(rules, "butFeedback", kFeedbackFace, rgb(0x7b95f2), rgb(0x4f67cf));
    b.x = rules::kOffStageX;
    auto& mail = b.add<stage::Shape>("envelope");
    const Rect env{70, kFeedbackFace.y + 36, 112, 78};
    mail.roundRect(env, 10, palette::kPaper);
    mail.polygon({{env.x + 6, env.y + 4}, {env.x + env.w / 2, env.y + 44}, {env.x + env.w - 6, env.y + 4},
                  {env.x + env.w - 6, env.y + 16}, {env.x + env.w / 2, env.y + 56}, {env.x + 6, env.y + 16}},
                 rgb(0x4f67cf));
    addVariantText(b, "txt", {206, kFeedbackFace.y + 8, 470, kFeedbackFace.h - 16}, labelStyle(56), kRulesFeedback);
}

}  // namespace

void buildRulesBackground(stage::DisplayObject& layer) { drawSkyBackground(layer.add<stage::Shape>("fonRules")); }

void buildRulesArt(stage::Clip& rules) {
    for (int page = 1; page <= rules::kPages; ++page) buildPage(rules, page);
    buildPoints(rules);
    // The swipe area lies over the pages' texts and under the buttons.
    auto& msk = rules.add<stage::Shape>("msk");
    msk.rect({-200, -300, 1480, 2520}, rgb(0xffffff, 0));
    auto& exit = buildVariantButton(rules, "butExit", palette::kGreen, palette::kGreenDark, kRulesExit);
    exit.x = -700;
    auto& exit2 = buildVariantButton(rules, "butExit2", palette::kAccent, palette::kAccentDark, kRulesExit2);
    exit2.x = rules::kOffStageX;
    buildFeedback(rules);
    // A button parked left of the stage must not peek into the border that show-all scaling
    // leaves beside the stage on wider screens (tablets), nor take taps there: the buttons are
    // cut to the stage's width, and to any height a screen can show.
    auto& onStage = rules.add<stage::Shape>("buttonsArea");
    onStage.rect({0, -2000, 1080, 6000}, rgb(0xffffff, 0));
    for (const char* name : {"butExit", "butExit2", "butFeedback"}) rules.child(name)->setMask(&onStage);
}

}  // namespace assets
