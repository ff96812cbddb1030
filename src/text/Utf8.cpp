/*
 * Decodes one UTF-8 sequence by taking its length from the first byte, then gathering six bits
 * from each continuation byte.
 */
#include "text/Utf8.h"

namespace text {

std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    if (s.empty()) return 0;
    auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = b(0);
    // C0 and C1 could only start overlong forms, and F5 upwards would exceed U+10FFFF.
    std::size_t n = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || n > s.size()) return 0;
    char32_t v = n == 1 ? c : n == 2 ? c & 0x1Fu : n == 3 ? c & 0x0Fu : c & 0x07u;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        // For E2 82 AC, v goes from 0x2 to 0x82 to 0x20AC.
        v = (v << 6) | (b(i) & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies beyond U+10FFFF are not UTF-8.
    if ((n == 3 && v < 0x800) || (n == 4 && (v < 0x10000 || v > 0x10FFFF)) || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    // Written only on success; a return of 0 leaves the caller's cp as it was.
    cp = v;
    return n;
}

}  // namespace text
