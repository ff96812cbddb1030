// The floor the game is measured against: the least SDL2 program that does what the game's start
// does on screen. It opens a window of the game's default size with a renderer (the software one
// under the dummy and offscreen drivers, as the game picks), opens the font with SDL_ttf, draws
// one text, presents and exits; with --idle N it then waits in SDL_WaitEventTimeout for N seconds.
// With --animate N it then shows, for N seconds at 60 frames a second, the least animation a game
// frame needs: a full-window picture and a card over it whose width changes every frame (as a
// card turns), both textures made once and only copied, the card scaled.
// Usage: blurt-baseline [--size WxH] [--idle SECONDS] [--animate SECONDS] [--font FILE]
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#ifndef BLURT_FONT
#define BLURT_FONT "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif

namespace {

bool headless() {
    const char* d = SDL_GetCurrentVideoDriver();
    return d && (std::strcmp(d, "offscreen") == 0 || std::strcmp(d, "dummy") == 0);
}

int usage() {
    std::fprintf(stderr, "usage: blurt-baseline [--size WxH] [--idle SECONDS] [--animate SECONDS] [--font FILE]\n");
    return 2;
}

// A picture shaded from `top` to `bottom`, made on the CPU once.
SDL_Texture* shaded(SDL_Renderer* r, int w, int h, SDL_Color top, SDL_Color bottom) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < h; ++y) {
        double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
        auto mix = [t](Uint8 a, Uint8 b) { return static_cast<Uint8>(a + (b - a) * t); };
        SDL_Rect row{0, y, w, 1};
        SDL_FillRect(s, &row, SDL_MapRGBA(s->format, mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255));
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

void animate(SDL_Renderer* renderer, int width, int height, double seconds) {
    SDL_Texture* backdrop = shaded(renderer, width, height, {0x2b, 0x10, 0x55, 255}, {0x75, 0x97, 0xde, 255});
    const int cw = width * 87 / 100, ch = height * 58 / 100;
    SDL_Texture* card = shaded(renderer, cw, ch, {0xff, 0x7a, 0x59, 255}, {0xe0, 0x55, 0x3a, 255});
    if (!backdrop || !card) {
        std::fprintf(stderr, "blurt-baseline: no textures: %s\n", SDL_GetError());
    } else {
        SDL_SetTextureBlendMode(backdrop, SDL_BLENDMODE_NONE);
        SDL_SetTextureBlendMode(card, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(card, SDL_ScaleModeLinear);  // the card is shown scaled
        const double frameMs = 1000.0 / 60.0;
        const Uint64 start = SDL_GetTicks64();
        for (long frame = 0;; ++frame) {
            double due = static_cast<double>(start) + static_cast<double>(frame) * frameMs;
            if (due >= static_cast<double>(start) + seconds * 1000.0) break;
            for (Uint64 now = SDL_GetTicks64(); static_cast<double>(now) < due; now = SDL_GetTicks64()) {
                SDL_Event e;
                SDL_WaitEventTimeout(&e, static_cast<int>(due - static_cast<double>(now)) + 1);
            }
            double turn = 0.5 + 0.5 * SDL_cos(static_cast<double>(frame) * 0.05);
            int w = static_cast<int>(cw * turn);
            SDL_Rect to{(width - w) / 2, height / 6, w, ch};
            SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
            SDL_RenderCopy(renderer, card, nullptr, &to);
            SDL_RenderPresent(renderer);
        }
    }
    if (card) SDL_DestroyTexture(card);
    if (backdrop) SDL_DestroyTexture(backdrop);
}

int show(int width, int height, double idleSeconds, double animateSeconds, const std::string& fontPath) {
    SDL_Window* window = SDL_CreateWindow("Baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_SHOWN);
    if (!window) {
        std::fprintf(stderr, "blurt-baseline: no window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Renderer* renderer = headless() ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "blurt-baseline: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        return 1;
    }
    int code = 0;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 40);
    if (!font) {
        std::fprintf(stderr, "blurt-baseline: cannot open the font %s: %s\n", fontPath.c_str(), TTF_GetError());
        code = 1;
    } else {
        SDL_SetRenderDrawColor(renderer, 0x2b, 0x10, 0x55, 255);
        SDL_RenderClear(renderer);
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Name 3 things that are round", SDL_Color{255, 255, 255, 255});
        SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
        if (texture) {
            SDL_Rect to{(width - text->w) / 2, (height - text->h) / 2, text->w, text->h};
            SDL_RenderCopy(renderer, texture, nullptr, &to);
        } else {
            std::fprintf(stderr, "blurt-baseline: no text: %s\n", SDL_GetError());
            code = 1;
        }
        SDL_RenderPresent(renderer);
        if (texture) SDL_DestroyTexture(texture);
        if (text) SDL_FreeSurface(text);
        TTF_CloseFont(font);
    }
    if (animateSeconds > 0) animate(renderer, width, height, animateSeconds);
    // At rest: nothing but waiting for events, as a game with nothing scheduled does.
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(idleSeconds * 1000.0);
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(end - now)) && e.type == SDL_QUIT) break;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    double idle = 0, animation = 0;
    std::string font = BLURT_FONT;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) return usage();
        std::string v = argv[++i];
        if (a == "--size") {
            if (std::sscanf(v.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) return usage();
        } else if (a == "--idle") {
            char* end = nullptr;
            idle = std::strtod(v.c_str(), &end);
            if (!end || *end || idle < 0) return usage();
        } else if (a == "--animate") {
            char* end = nullptr;
            animation = std::strtod(v.c_str(), &end);
            if (!end || *end || animation < 0) return usage();
        } else if (a == "--font") {
            font = v;
        } else {
            return usage();
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "blurt-baseline: SDL: %s\n", SDL_GetError());
        return 1;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "blurt-baseline: SDL_ttf: %s\n", TTF_GetError());
        SDL_Quit();
        return 1;
    }
    int code = show(width, height, idle, animation, font);
    TTF_Quit();
    SDL_Quit();
    return code;
}
