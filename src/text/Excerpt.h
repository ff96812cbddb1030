#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// `s` as a one-line message may show it when it comes from outside (a script line, a file name):
// control characters (C0, DEL, C1), bidirectional overrides, line separators and bytes that are
// not UTF-8 become escapes (\x1b, \u202e), a backslash is doubled, and after `maxChars`
// characters the rest is cut off and marked with "…". Plain text comes back unchanged.
std::string excerpt(std::string_view s, std::size_t maxChars = 80);

}  // namespace text
