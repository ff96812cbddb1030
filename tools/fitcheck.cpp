// Checks that every text the game shows fits its box at the font it is drawn with: walks each
// screen (tools/fitcheck-screens.txt) in each language on a regular and a tall screen, through the
// fake device, and measures every visible text field as the desktop renderer would lay it out;
// then every prompt of every deck on the card. It also reads the lines as they are drawn: none may
// start with a mark that belongs to the end of the word before it (? ! : ; »), and no text may show
// a backquote (the decks' stand-in for the apostrophe).
// Usage: blurt-fitcheck [SCREENS_FILE]; exits 1 on any problem.
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/TextLayout.h"
#include "game/GameClip.h"
#include "game/RoundScreen.h"
#include "script/ScreenList.h"
#include "script/ScriptRunner.h"
#include "shell/Settings.h"
#include "stage/TextField.h"

#ifndef BLURT_FONT_BOLD
#define BLURT_FONT_BOLD ""
#endif
#ifndef BLURT_SOURCE_DIR
// Has to be a string literal, since main() joins it to the file name by placing the two literals
// side by side.
#define BLURT_SOURCE_DIR "."
#endif

namespace {

using script::Screen;

// A hidden object or a mask ends the walk for everything below it, since its children are not seen
// either. The pointers collected belong to the stage and last no longer than it does.
void visibleFields(const stage::DisplayObject& o, std::vector<const stage::TextField*>& out) {
    if (!o.visible || o.isMask()) return;
    if (auto* t = dynamic_cast<const stage::TextField*>(&o)) out.push_back(t);
    for (auto& c : o.children()) visibleFields(*c, out);
}

// Builds a dotted path by walking up the parents. It stops short of the root, and leaves out
// unnamed parents and those whose name begins with "frame".
std::string pathOf(const stage::DisplayObject& o) {
    std::string p = o.name();
    for (const stage::DisplayObject* a = o.parent(); a && a->parent(); a = a->parent())
        if (!a->name().empty() && a->name().rfind("frame", 0) != 0) p = a->name() + "." + p;
    return p;
}

// A mark that typography keeps with the word before it: a line that starts with one was broken at
// the wrong blank.
bool startsWithTrailingMark(std::string line) {
    for (const char* space : {"\u00a0", "\u202f"})
        while (line.rfind(space, 0) == 0) line.erase(0, std::string(space).size());
    for (const char* mark : {"?", "!", ":", ";", "\u00bb"})
        if (line.rfind(mark, 0) == 0) return true;
    return false;
}

// What is wrong with `text` drawn in `units` with `style`, one problem a line; empty when nothing.
std::vector<std::string> problemsOf(stage::TextMeasure& measure, const std::string& text, stage::Rect units,
                                    const stage::TextStyle& style) {
    std::vector<std::string> out;
    double size = stage::fittedTextSize(measure, text, units, style);
    if (size <= 0) {
        out.push_back("does not fit " + std::to_string(std::lround(units.w)) + "x" + std::to_string(std::lround(units.h)) +
                      " at " + std::to_string(std::lround(style.minSize)) + (style.bold ? " bold" : ""));
        size = style.minSize;  // drawn at that
    }
    if (text.find('`') != std::string::npos) out.push_back("shows a backquote");
    // Only a line that a break made counts: a paragraph may open with a mark (the card's "?").
    std::stringstream paragraphs(text);
    for (std::string para; style.wrap && std::getline(paragraphs, para, '\n');) {
        std::vector<std::string> lines = measure.wrap(para, size, style.bold, units.w);
        for (size_t i = 1; i < lines.size(); ++i)
            if (startsWithTrailingMark(lines[i])) out.push_back("has a line that starts with a mark: \"" + lines[i] + "\"");
    }
    return out;
}

// Every prompt of every deck, full and test set, on the card it is drawn on (German prompts go to
// the card's second field), as the round screen lays it out.
int checkPrompts(stage::TextMeasure& measure, int& checked) {
    int problems = 0;
    for (int lang = 0; lang < 7; ++lang) {
        std::ostringstream out;
        script::ScriptRunner runner(out);
        runner.runLine("device width=1080 height=1920 langs=en-US date=2025-05-01T12:00", 1);
        runner.runLine("start", 2);
        game::GameClip& g = runner.launch()->game();
        auto* field = dynamic_cast<stage::TextField*>(
            g.frameLayer(game::GameClip::kRound).findDeep(lang == 2 ? "txt2" : "txt"));
        if (!field) {
            std::cout << "prompts: no card text field\n";
            return 1;
        }
        stage::Transform t = field->globalTransform();
        stage::Rect box = field->box();
        stage::Rect units{0, 0, box.w * std::fabs(t.sx) / std::fabs(t.sy), box.h};
        for (int32_t test : {0, 1}) {
            g.lang = lang;
            g.timeTest = test;
            g.initLang();
            for (int n = 1; n <= 8; ++n)
                for (const std::string& p : g.categoryList(n)) {
                    ++checked;
                    std::string shown = game::RoundScreen::promptOnCard(p);
                    for (const std::string& problem : problemsOf(measure, shown, units, field->style())) {
                        ++problems;
                        std::cout << "prompt of language " << lang << " list " << n << " \"" << p << "\" on the card "
                                  << problem << "\n";
                    }
                }
        }
    }
    return problems;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file = argc > 1 ? argv[1] : BLURT_SOURCE_DIR "/tools/fitcheck-screens.txt";
    std::ifstream in(file);
    if (!in) {
        std::cerr << "blurt-fitcheck: cannot read " << file << "\n";
        return 2;
    }
    std::vector<Screen> screens = script::readScreens(in);
    if (TTF_Init() != 0) {
        std::cerr << "blurt-fitcheck: " << TTF_GetError() << "\n";
        return 2;
    }
    shell::Settings settings = shell::Settings::fromBuild();
    int problems = 0, checked = 0;
    {
        app::FontCache fonts(settings.fontPath, BLURT_FONT_BOLD);
        if (!fonts.get(40, false)) {
            std::cerr << "blurt-fitcheck: cannot open " << settings.fontPath << "\n";
            return 2;
        }
        app::TtfMeasure measure(fonts);
        const char* langs[] = {"en-US", "ru-RU", "de-DE", "fr-FR", "es-ES", "pt-BR", "it-IT"};
        std::set<std::string> reported;
        for (const Screen& sc : screens) {
            for (const char* lang : langs) {
                for (int height : {1920, 2340}) {
                    std::ostringstream out;
                    script::ScriptRunner runner(out);
                    int n = 0;
                    runner.runLine("device width=1080 height=" + std::to_string(height) + " langs=" + lang +
                                       " date=2025-05-01T12:00",
                                   ++n);
                    runner.runLine("start", ++n);
                    for (const std::string& step : sc.steps) runner.runLine(step, ++n);
                    std::string where = sc.name + " " + lang + " 1080x" + std::to_string(height);
                    if (out.str().find("\"error\"") != std::string::npos) {
                        std::cout << where << ": not reached: " << out.str();
                        ++problems;
                        continue;
                    }
                    std::vector<const stage::TextField*> fields;
                    visibleFields(runner.launch()->stage(), fields);
                    for (const stage::TextField* f : fields) {
                        if (f->text().empty()) continue;
                        ++checked;
                        stage::Transform t = f->globalTransform();
                        double sy = std::fabs(t.sy);
                        if (sy <= 0) continue;
                        stage::Rect box = f->box();
                        stage::Rect units{0, 0, box.w * std::fabs(t.sx) / sy, box.h};
                        std::vector<std::string> found = problemsOf(measure, f->text(), units, f->style());
                        if (found.empty()) continue;
                        std::string key = pathOf(*f) + "\x1f" + f->text() + "\x1f" + std::to_string(height);
                        if (!reported.insert(key).second) continue;
                        for (const std::string& problem : found) {
                            ++problems;
                            std::cout << where << ": " << pathOf(*f) << " \"" << f->text() << "\" " << problem << "\n";
                        }
                    }
                }
            }
        }
        problems += checkPrompts(measure, checked);
    }
    TTF_Quit();
    std::cout << checked << " texts checked on " << screens.size() << " screens and every prompt on the card, " << problems
              << (problems == 1 ? " problem\n" : " problems\n");
    return problems ? 1 : 0;
}
