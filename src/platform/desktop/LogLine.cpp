#include "platform/desktop/LogLine.h"

#include <cstddef>
#include <cstdint>

namespace platform::desktop {

namespace {

const char* const kHex = "0123456789abcdef";

void escapeByte(std::string& out, unsigned char c) {
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0xf];
}

void escapeCodePoint(std::string& out, char32_t cp) {
    out += "\\u{";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(cp >> shift) & 0xf];
    out += '}';
}

// The length of the well-formed UTF-8 sequence of two or more bytes at s[i], with its code
// point; 0 when there is none (a stray continuation byte, an overlong form, a surrogate, a code
// point above U+10FFFF or a sequence cut short).
size_t multiByteSequence(const std::string& s, size_t i, char32_t& cp) {
    auto at = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    unsigned lead = at(0);
    size_t length = 0;
    unsigned low = 0x80, high = 0xbf;  // the range of the second byte, narrowed for some leads
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // no overlongs
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;   // no overlongs
        if (lead == 0xf4) high = 0x8f;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (at(1) < low || at(1) > high) return 0;
    for (size_t k = 2; k < length; ++k)
        if (at(k) < 0x80 || at(k) > 0xbf) return 0;
    cp = lead & (0xff >> (length + 1));
    for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (at(k) & 0x3f);
    return length;
}

bool actsOnTerminal(char32_t cp) {
    bool c1 = cp >= 0x80 && cp <= 0x9f;
    bool bidiOverride = (cp >= 0x202a && cp <= 0x202e) || (cp >= 0x2066 && cp <= 0x2069);
    return c1 || bidiOverride;
}

}  // namespace

std::string logLine(const std::string& text) {
    std::string one;
    one.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c == '\n') one += "\\n";
            else if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) escapeByte(one, c);
            else if (c != '\r') one += static_cast<char>(c);
            ++i;
            continue;
        }
        char32_t cp = 0;
        size_t length = multiByteSequence(text, i, cp);
        if (length == 0) {
            escapeByte(one, c);
            ++i;
        } else {
            if (actsOnTerminal(cp)) escapeCodePoint(one, cp);
            else one.append(text, i, length);
            i += length;
        }
    }
    return one;
}

}  // namespace platform::desktop
