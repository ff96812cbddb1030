/*
 * Reads a fetched flag document in two steps. flagRootValue() parses the body and reduces its
 * single root to a string, or to nothing when there is no such root; flagNumber() turns a string
 * into a 32-bit integer, with 0 for text it cannot read.
 */
#include "shell/FlagDocument.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <pugixml.hpp>

namespace shell {

namespace {

// Joins only the direct text and CDATA children, so text split by a comment comes out whole.
std::string textOf(const pugi::xml_node& element) {
    std::string t;
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) t += c.value();
    return t;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool allDigits(const std::string& s, size_t from, size_t to, bool hex) {
    // An empty range does not count as digits.
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return false;
    }
    return true;
}

// A decimal number: sign, digits with an optional fraction (or a fraction alone), exponent.
bool isDecimal(const std::string& s) {
    // "-1.5e3", ".5" and "5." pass; ".", "1e" and "1 2" fail. This keeps out forms that strtod
    // would take, such as "inf", "nan" or a number with trailing text.
    size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    size_t intStart = i;
    while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
    bool intDigits = i > intStart;
    bool fracDigits = false;
    if (i < n && s[i] == '.') {
        size_t f = ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        fracDigits = i > f;
    }
    if (!intDigits && !fracDigits) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
        size_t e = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        if (i == e) return false;
    }
    return i == n;
}

}  // namespace

std::optional<std::string> flagRootValue(const std::string& body) {
    pugi::xml_document doc;
    // Fragment mode lets a bare text stand as the document; declarations, comments,
    // processing instructions and white space between markup are dropped by default.
    pugi::xml_parse_result r = doc.load_buffer(body.data(), body.size(), pugi::parse_default | pugi::parse_fragment,
                                               pugi::encoding_utf8);
    if (!r) return std::nullopt;
    std::vector<pugi::xml_node> top;
    for (pugi::xml_node c : doc.children()) {
        if (c.type() == pugi::node_element || c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata)
            top.push_back(c);
    }
    if (top.empty()) return std::string();
    // Fragment mode accepts several top-level nodes, so the rule of a single root is enforced
    // here.
    if (top.size() > 1) return std::nullopt;
    const pugi::xml_node& root = top.front();
    if (root.type() != pugi::node_element) return std::string(root.value());
    if (root.find_child([](const pugi::xml_node& c) { return c.type() == pugi::node_element; })) {
        std::ostringstream markup;
        // Raw format adds no indentation or line breaks; the root's own tags are part of the
        // result.
        root.print(markup, "", pugi::format_raw);
        return markup.str();
    }
    return textOf(root);
}

int32_t flagNumber(const std::string& raw) {
    size_t a = 0, b = raw.size();
    while (a < b && isSpace(raw[a])) ++a;
    while (b > a && isSpace(raw[b - 1])) --b;
    std::string s = raw.substr(a, b - a);
    if (s.empty()) return 0;
    double v;
    // The size test refuses a bare "0x". Hex takes no sign: "-0x10" fails here and in isDecimal(),
    // and reads 0.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X') && allDigits(s, 2, s.size(), true)) {
        // Summed in a double, so a long run of digits cannot overflow an integer; past 2^53 the
        // low bits round.
        v = 0;
        for (size_t i = 2; i < s.size(); ++i) {
            int d = std::isdigit(static_cast<unsigned char>(s[i])) ? s[i] - '0'
                                                                   : std::tolower(static_cast<unsigned char>(s[i])) - 'a' + 10;
            v = v * 16 + d;
        }
    } else if (isDecimal(s)) {
        v = std::strtod(s.c_str(), nullptr);
    } else {
        return 0;
    }
    // "1e999" overflows to infinity and reads 0.
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    // Wraps modulo 2^32: 4294967297 becomes 1. fmod keeps the sign, so "-1.9" is cut to -1, raised
    // to 4294967295 and read back as -1. The reduction must precede the cast, as converting an
    // out-of-range double to an integer is undefined.
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    uint32_t u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

}  // namespace shell
