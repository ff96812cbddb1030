/*
 * Copies a string character by character, escaping what could disturb a one-line message and
 * stopping at a character limit.
 */
#include "text/Excerpt.h"

#include <cstdio>

#include "text/Utf8.h"

namespace text {

namespace {

// Characters that steer a terminal or reorder what follows them.
bool unsafe(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string excerpt(std::string_view s, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        // Checked only while input remains, so with a limit of 3 "abc" stays whole and "abcd"
        // becomes "abc…". An escape counts as one character.
        if (chars == maxChars) return out + "\u2026";
        char32_t cp = 0;
        std::size_t n = decodeUtf8(s.substr(i), cp);
        char buf[12];
        if (n == 0) {
            std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned char>(s[i]));
            out += buf;
            // Skipping a single byte lets decoding pick up again at the next valid sequence.
            ++i;
            continue;
        }
        // Doubling keeps a backslash in the input distinct from one that starts an escape.
        if (cp == '\\') {
            out += "\\\\";
        } else if (unsafe(cp)) {
            std::snprintf(buf, sizeof buf, cp < 0x80 ? "\\x%02x" : "\\u%04x", static_cast<unsigned>(cp));
            out += buf;
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

}  // namespace text
