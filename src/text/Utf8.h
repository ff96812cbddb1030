#pragma once

#include <cstddef>
#include <string_view>

namespace text {

// The length of the well-formed UTF-8 sequence at the start of `s`, with its code point in `cp`;
// 0 when there is none (an empty view, a stray continuation byte, an overlong form, a surrogate,
// a code point above U+10FFFF or a sequence cut short).
std::size_t decodeUtf8(std::string_view s, char32_t& cp);

}  // namespace text
