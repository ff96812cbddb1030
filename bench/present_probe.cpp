// Preloaded into a program (LD_PRELOAD) by scripts/bench-process: wraps SDL_RenderPresent and, at
// the first present whose picture has content (a row whose pixels differ clearly: the splash and the
// cleared window are plain vertical gradients), prints to stderr
//   present-probe: first content frame N at T ms
// where T counts from BENCH_T0 (microseconds since the epoch, as bash's EPOCHREALTIME gives them)
// or, without it, from the probe's own loading. Later presents pass straight through; with
// PRESENT_PROBE_LOG=FILE the time of every present (ms, same origin) is written to FILE, a line each.
#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using PresentFn = void (*)(SDL_Renderer*);

double epochMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

const double kLoaded = epochMs();
bool done = false;
int presents = 0;

double startMs() {
    const char* t0 = std::getenv("BENCH_T0");
    if (!t0 || !*t0) return kLoaded;
    // "1700000000.123456" (a decimal comma in some locales)
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s", t0);
    for (char* c = buf; *c; ++c)
        if (*c == ',') *c = '.';
    return std::strtod(buf, nullptr) * 1000.0;
}

// Two pixels differ by more than the rounding of a shaded fill in some channel.
bool differs(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        int d = static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff);
        if (d > 24 || d < -24) return true;
    }
    return false;
}

// Whether some sampled row of the picture has two different pixels; with any other renderer than
// the software one, the first present counts.
bool hasContent(SDL_Renderer* r) {
    // Only a software renderer's picture can be read back from the window's surface.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return true;
    SDL_Window* w = SDL_RenderGetWindow(r);
    SDL_Surface* s = w ? SDL_GetWindowSurface(w) : nullptr;
    if (!s || !s->pixels || s->format->BytesPerPixel != 4) return true;  // cannot look: take it
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    bool content = false;
    for (int y = 0; y < s->h && !content; y += 4) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 1; x < s->w; ++x)
            if (differs(row[x], row[0])) {
                content = true;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return content;
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static PresentFn real = reinterpret_cast<PresentFn>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    if (!real) {
        std::fprintf(stderr, "present-probe: no SDL_RenderPresent\n");
        std::abort();
    }
    real(renderer);
    double t = epochMs();
    static FILE* log = [] {
        const char* path = std::getenv("PRESENT_PROBE_LOG");
        return path && *path ? std::fopen(path, "w") : nullptr;
    }();
    if (log) std::fprintf(log, "%.3f\n", t - startMs());
    if (done) return;
    ++presents;
    if (hasContent(renderer)) {
        done = true;
        std::fprintf(stderr, "present-probe: first content frame %d at %.2f ms\n", presents, t - startMs());
    }
}
