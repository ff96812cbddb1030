// The game's hot paths, each next to a floor measured in the same run:
//   deck/LANG            loading a language (names and the eight decks) and building the drawing
//                        pool with all eight categories on, as the OK of the category screen does;
//   baseline/deck/LANG   copying a pool of the same texts: the least that making those strings costs;
//   flip-frame/WxH       drawing one frame of the card flip with the game's renderer into a software
//                        SDL renderer on an offscreen surface: every frame of every flip in turn, each
//                        flip a new card, as a game at the table shows them; still parts are kept as
//                        layers (the counters: layers drawn anew and composited per frame);
//   whole/flip-frame/WxH the same with every frame drawn whole, as before layers were kept;
//   baseline/flip-frame/WxH  the least frame of that size: clear, one shaded fill, one cached text.
// After the table it prints each measurement as a ratio to its floor.
// Usage: blurt-bench [Google Benchmark flags, e.g. --benchmark_filter=deck --benchmark_repetitions=5;
//        --benchmark_out=FILE --benchmark_out_format=json for a machine-readable copy]
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/SdlRenderer.h"
#include "app/TextLayout.h"
#include "game/CategoryScreen.h"
#include "game/GameClip.h"
#include "game/RoundScreen.h"
#include "platform/fake/FakePlatform.h"
#include "script/ScriptRunner.h"
#include "shell/Launch.h"
#include "shell/Settings.h"

#ifndef BLURT_FONT_BOLD
#define BLURT_FONT_BOLD ""
#endif

namespace {

const char* const kCodes[7] = {"en", "ru", "de", "fr", "es", "pt", "it"};

game::GameClip& started(shell::Launch& launch) {
    launch.start();
    return launch.game();
}

// The game with its screens built, on the fake device, switched to language `lang` with every
// category on (the full decks, as outside the test dates).
struct DeckFixture {
    platform::FakePlatform device;
    shell::Launch launch{device, shell::Settings::fromBuild()};
    game::GameClip& g;
    explicit DeckFixture(int lang) : g(started(launch)) {
        g.lang = lang;
        g.timeTest = 0;
        for (size_t n = 1; n <= 8; ++n) g.onOffMenu[n] = 1;
    }
    void load() {
        g.initLang();
        g.categoryScreen().initCategory();
    }
};

void deck(benchmark::State& state, int lang) {
    DeckFixture f(lang);
    f.load();
    if (f.g.nowArray.empty()) return state.SkipWithError("the deck is empty in this build");
    for (auto _ : state) {
        f.load();
        benchmark::DoNotOptimize(f.g.nowArray.data());
        benchmark::ClobberMemory();
    }
    state.counters["prompts"] = static_cast<double>(f.g.nowArray.size());
}

void deckBaseline(benchmark::State& state, int lang) {
    DeckFixture f(lang);
    f.load();
    const game::PromptList pool = f.g.nowArray;
    if (pool.empty()) return state.SkipWithError("the deck is empty in this build");
    for (auto _ : state) {
        game::PromptList copy(pool);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.counters["prompts"] = static_cast<double>(pool.size());
}

// An offscreen picture with a software renderer, and the game's painter on it.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    Canvas(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Canvas() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
};

// One frame as the window draws it.
void renderFrame(SDL_Renderer* r, app::SdlRenderer& painter, stage::Stage& s) {
    app::drawStage(r, painter, s);
    SDL_RenderPresent(r);
}

// A flip lasts a second: 60 frames on the 60 Hz grid. The flip benchmark draws two whole flips.
constexpr int kFlipFrames = 60;

// From the start to the round screen, two players, nothing drawn yet.
const char* const kToRound[] = {"wait 300",      "tap butOkStat2", "wait 300",     "swipe -1",     "wait 600",
                                "swipe -1",      "wait 600",       "tap butExit",  "wait 300",     "tap butExit2",
                                "wait 300",      "tap butOkCat5",  "wait 300",     "tap butOkCat6", "wait 300"};

// Walks a fresh launch on a w x h screen to the round screen; false (and the benchmark skipped) if
// it did not get there.
bool reachRound(benchmark::State& state, script::ScriptRunner& runner, std::ostringstream& out, int w, int h) {
    int line = 0;
    runner.runLine("device width=" + std::to_string(w) + " height=" + std::to_string(h) +
                       " langs=en-US date=2025-05-01T12:00",
                   ++line);
    runner.runLine("start", ++line);
    for (const char* step : kToRound) runner.runLine(step, ++line);
    if (out.str().find("\"error\"") == std::string::npos &&
        runner.launch()->game().currentFrame() == game::GameClip::kRound)
        return true;
    state.SkipWithError(("round screen not reached: " + out.str()).c_str());
    return false;
}

void flipFrame(benchmark::State& state, int w, int h, bool keepLayers) {
    std::ostringstream out;
    script::ScriptRunner runner(out);
    if (!reachRound(state, runner, out, w, h)) return;
    game::GameClip& g = runner.launch()->game();
    Canvas canvas(w, h);
    if (!canvas.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    shell::Settings settings = shell::Settings::fromBuild();
    app::FontCache fonts(settings.fontPath, BLURT_FONT_BOLD);
    app::SdlRenderer painter(canvas.renderer, fonts, keepLayers);
    stage::Stage& s = runner.launch()->stage();
    renderFrame(canvas.renderer, painter, s);  // the round screen as it stands before the first draw

    int frame = 0;
    long flips = 0, frames = 0, redrawn = 0, composited = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (frame == 0) {
            runner.device().logLines.clear();
            g.roundScreen().clickButOpenVopros(stage::PointerEvent{});
            ++flips;
        }
        runner.wait(stage::Stage::kFrameMs);
        frame = (frame + 1) % kFlipFrames;
        state.ResumeTiming();
        renderFrame(canvas.renderer, painter, s);
        ++frames;
        redrawn += s.layers().redrawn();
        composited += s.layers().composited();
    }
    state.counters["flips"] = static_cast<double>(flips);
    state.counters["redrawn/frame"] = frames ? static_cast<double>(redrawn) / static_cast<double>(frames) : 0;
    state.counters["layers/frame"] = frames ? static_cast<double>(composited) / static_cast<double>(frames) : 0;
    state.counters["texts"] = static_cast<double>(painter.cachedTexts());
}

// What the loop adds to every pass to learn whether anything needs drawing: the fingerprint of
// the round screen's picture, against the frame it saves when nothing changed.
void pictureFingerprint(benchmark::State& state) {
    std::ostringstream out;
    script::ScriptRunner runner(out);
    if (!reachRound(state, runner, out, 1080, 1920)) return;
    stage::Stage& s = runner.launch()->stage();
    for (auto _ : state) benchmark::DoNotOptimize(s.pictureHash());
}

void frameBaseline(benchmark::State& state, int w, int h) {
    Canvas canvas(w, h);
    if (!canvas.renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    shell::Settings settings = shell::Settings::fromBuild();
    TTF_Font* font = TTF_OpenFont(settings.fontPath.c_str(), 40);
    SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Name 3 things that are round", {255, 255, 255, 255})
                             : nullptr;
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(canvas.renderer, text) : nullptr;
    if (!texture) {
        state.SkipWithError("no text texture");
    } else {
        const auto W = static_cast<float>(w), H = static_cast<float>(h);
        const SDL_Color top{0x2b, 0x10, 0x55, 255}, bottom{0x75, 0x97, 0xde, 255};
        const SDL_Vertex v[4] = {{{0, 0}, top, {0, 0}}, {{W, 0}, top, {0, 0}},
                                 {{W, H}, bottom, {0, 0}}, {{0, H}, bottom, {0, 0}}};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        const SDL_Rect to{(w - text->w) / 2, (h - text->h) / 2, text->w, text->h};
        for (auto _ : state) {
            SDL_SetRenderDrawColor(canvas.renderer, top.r, top.g, top.b, 255);
            SDL_RenderClear(canvas.renderer);
            SDL_RenderGeometry(canvas.renderer, nullptr, v, 4, idx, 6);
            SDL_RenderCopy(canvas.renderer, texture, nullptr, &to);
            SDL_RenderPresent(canvas.renderer);
        }
    }
    if (texture) SDL_DestroyTexture(texture);
    if (text) SDL_FreeSurface(text);
    if (font) TTF_CloseFont(font);
}

// The console table, then every measurement that has a floor as a ratio to it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            // The registered name, without the "/iterations:N" and such that the run adds.
            std::string name = r.run_name.function_name + (r.run_name.args.empty() ? "" : "/" + r.run_name.args);
            if (!median && medians_.count(name)) continue;
            if (median) medians_[name] = true;
            ns_[name] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            if (std::find(order_.begin(), order_.end(), name) == order_.end()) order_.push_back(name);
        }
    }
    void Finalize() override {
        bool header = false;
        for (const std::string& name : order_) {
            // The frame drawn whole is measured against the same floor.
            std::string measured = name.rfind("whole/", 0) == 0 ? name.substr(6) : name;
            auto floor = ns_.find("baseline/" + measured);
            if (floor == ns_.end() || floor->second <= 0) continue;
            if (!header) {
                std::printf("\n%-28s %14s %14s %9s\n", "ratio to the floor", "time", "floor", "ratio");
                header = true;
            }
            std::printf("%-28s %11.1f us %11.1f us %8.1fx\n", name.c_str(), ns_[name] / 1e3, floor->second / 1e3,
                        ns_[name] / floor->second);
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> ns_;
    std::map<std::string, bool> medians_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");  // as the game sets it
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "blurt-bench: SDL_ttf: %s\n", TTF_GetError());
        return 1;
    }
    for (int lang = 0; lang < 7; ++lang) {
        benchmark::RegisterBenchmark((std::string("deck/") + kCodes[lang]).c_str(), deck, lang)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("baseline/deck/") + kCodes[lang]).c_str(), deckBaseline, lang)
            ->Unit(benchmark::kMicrosecond);
    }
    const int sizes[][2] = {{540, 960}, {1080, 1920}};
    for (auto& sz : sizes) {
        std::string dims = std::to_string(sz[0]) + "x" + std::to_string(sz[1]);
        for (bool keep : {true, false})
            benchmark::RegisterBenchmark(((keep ? "flip-frame/" : "whole/flip-frame/") + dims).c_str(), flipFrame,
                                         sz[0], sz[1], keep)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(2 * kFlipFrames);
        benchmark::RegisterBenchmark(("baseline/flip-frame/" + dims).c_str(), frameBaseline, sz[0], sz[1])
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("picture-fingerprint/round", pictureFingerprint)->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    {
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    benchmark::Shutdown();
    TTF_Quit();
    return 0;
}
