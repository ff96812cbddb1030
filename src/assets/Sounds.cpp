#include "assets/Sounds.h"

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

struct Partial {
    double ratio;  // to the base frequency
    double amp;
    double decaySec;  // time for the partial to fall to 1/e
};

// Sums decaying sine partials, with a short attack ramp and a fade at the end so that
// neither edge clicks, and scales the result to `peak` of full scale.
std::vector<int16_t> synth(int rate, double seconds, double base, const Partial* partials, size_t count,
                           double attackSec, double fadeSec, double peak) {
    size_t n = static_cast<size_t>(std::max(1, rate) * seconds);
    std::vector<double> v(n, 0.0);
    double maxAbs = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / rate;
        double s = 0;
        for (size_t k = 0; k < count; ++k)
            s += partials[k].amp * std::exp(-t / partials[k].decaySec) * std::sin(2 * M_PI * base * partials[k].ratio * t);
        double env = std::min(1.0, t / attackSec) * std::min(1.0, (seconds - t) / fadeSec);
        v[i] = s * env;
        maxAbs = std::max(maxAbs, std::fabs(v[i]));
    }
    std::vector<int16_t> out(n);
    double k = maxAbs > 0 ? peak * 32767.0 / maxAbs : 0;
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<int16_t>(std::lround(v[i] * k));
    return out;
}

}  // namespace

std::vector<int16_t> tickSound(int rate) {
    // A soft wood-block tock: a bright, quickly damped knock with a rounder body under it.
    static const Partial kTock[] = {{1.0, 1.0, 0.018}, {2.0, 0.35, 0.009}, {0.5, 0.45, 0.030}, {3.1, 0.12, 0.005}};
    return synth(rate, 0.09, 1180, kTock, std::size(kTock), 0.0015, 0.02, 0.55);
}

std::vector<int16_t> gong(int rate) {
    // A warm gong: inharmonic partials that die away at their own pace, and a slightly
    // detuned twin of the fundamental that gives the tail its slow shimmer.
    static const Partial kGong[] = {
        {1.0, 1.0, 1.7},   {1.006, 0.55, 1.5}, {1.52, 0.6, 1.1}, {2.0, 0.42, 0.9},
        {2.74, 0.32, 0.6}, {3.43, 0.22, 0.42}, {4.2, 0.14, 0.28}, {5.4, 0.18, 0.06},
    };
    return synth(rate, 2.8, 174.6, kGong, std::size(kGong), 0.004, 0.25, 0.8);
}

}  // namespace assets
