#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace shell {

// The string value of the flag document's root, or nothing when the body is not well-formed
// XML 1.0 (the encoding comes from the byte order mark or the declaration, UTF-8 otherwise)
// or declares a document type, which the flag never needs.
// A body without markup counts as a root holding that text; an empty body, or one of
// declarations and comments only, as an empty root. A root that holds elements gives its
// whole markup.
std::optional<std::string> flagRootValue(const std::string& body);

// The root's text read as a test-mode flag: decimal (sign, fraction, exponent) or 0x hex,
// cut toward zero and wrapped into 32 bits; empty reads 0, anything else 0.
int32_t flagNumber(const std::string& text);

}  // namespace shell
