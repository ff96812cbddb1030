#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

#include "Geometry.h"

namespace stage {

// A running 64-bit fingerprint of what a picture is drawn from. Two equal fingerprints mean,
// for all practical purposes, the same picture, so the window need not draw it again.
class PictureHash {
public:
    void add(uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        h_ *= 0x100000001b3ull;
    }
    void add(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(bool v) { add(static_cast<uint64_t>(v ? 0xb01 : 0xb00)); }
    void add(int v) { add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void add(const std::string& s) { add(static_cast<uint64_t>(std::hash<std::string>{}(s))); }
    void add(Point p) {
        add(p.x);
        add(p.y);
    }
    void add(Rect r) {
        add(r.x);
        add(r.y);
        add(r.w);
        add(r.h);
    }
    void add(Color c) {
        add(static_cast<uint64_t>(c.r) << 24 | static_cast<uint64_t>(c.g) << 16 | static_cast<uint64_t>(c.b) << 8 | c.a);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace stage
