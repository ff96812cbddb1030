/*
 * Copies a text into a log line, judging ASCII bytes directly and leaving bytes from 0x80 up to
 * text::decodeUtf8, which tells whole characters from stray bytes.
 */
#include "platform/desktop/LogLine.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "text/Utf8.h"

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
        size_t length = text::decodeUtf8(std::string_view(text).substr(i), cp);
        // Only the one byte is escaped and skipped, so decoding starts afresh at the next byte and
        // a good character right after a stray byte is kept.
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
