#pragma once

#include <functional>
#include <string>
#include <vector>

namespace app {

// The one wrapping rule of the game's text, used for drawing and for measuring: paragraphs end at
// '\n'; words (split at spaces) fill a line while it stays within `width`; a word wider than the
// line stands on a line of its own (the fitting then shrinks the text).
// Some spaces are no place to break, as typography wants it:
// - a no-break space (U+00A0, U+202F) is part of its word;
// - a space before ? ! : ; » or before a closing quotation mark, or after « or an opening
//   quotation mark, binds the mark to its word;
// - a quotation („…“, “…”, «…», ‹…›) moves whole to the next line rather than break, as long
//   as it fits one line; a longer one breaks like the text around it.
std::vector<std::string> wrapWords(const std::string& utf8, double width,
                                   const std::function<double(const std::string&)>& lineWidth);

}  // namespace app
