// The floor the game is measured against: the least SDL2 program that does what the game's start
// does on screen. It opens a window of the game's default size with a renderer (the software one
// under the dummy and offscreen drivers, as the game picks), opens the font with SDL_ttf, draws
// one text, presents and exits; with --idle N it then waits in SDL_WaitEventTimeout for N seconds.
// Usage: blurt-baseline [--size WxH] [--idle SECONDS] [--font FILE]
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
    std::fprintf(stderr, "usage: blurt-baseline [--size WxH] [--idle SECONDS] [--font FILE]\n");
    return 2;
}

int show(int width, int height, double idleSeconds, const std::string& fontPath) {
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
    double idle = 0;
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
    int code = show(width, height, idle, font);
    TTF_Quit();
    SDL_Quit();
    return code;
}
