#include "shell/FlagDocument.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>

#include <expat.h>

namespace shell {

namespace {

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

// Reads what the flag needs from the parser's events: the root's text, or its markup when it
// holds elements. Comments and processing instructions split the text but add nothing to it,
// and text of white space only between markup is dropped.
class RootReader {
public:
    explicit RootReader(XML_Parser p) : parser_(p) {
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &RootReader::onStart, &RootReader::onEnd);
        XML_SetCharacterDataHandler(p, &RootReader::onText);
        XML_SetCdataSectionHandler(p, &RootReader::onCdataStart, &RootReader::onCdataEnd);
        XML_SetCommentHandler(p, &RootReader::onComment);
        XML_SetProcessingInstructionHandler(p, &RootReader::onInstruction);
        // The flag has no use for a document type, and a declaration is where entity bombs,
        // external entities and attribute defaults multiplied over every element come from.
        XML_SetStartDoctypeDeclHandler(p, &RootReader::onDoctype);
        XML_SetParamEntityParsing(p, XML_PARAM_ENTITY_PARSING_NEVER);
    }

    // Set on a document type, or on any markup where only text may stand.
    bool refused() const { return refused_; }
    bool sawElement() const { return sawElement_; }
    void onlyText() { onlyText_ = true; }

    std::string value() const { return rootHoldsElements_ ? markup_ : text_; }

private:
    static RootReader& self(void* d) { return *static_cast<RootReader*>(d); }

    // Runs a handler's work; an exception (out of memory) must not unwind through the parser,
    // so it ends the parse as a refusal instead.
    template <typename Work>
    static void guard(void* d, Work work) {
        RootReader& r = self(d);
        try {
            work(r);
        } catch (...) {
            r.refuse();
        }
    }

    void refuse() {
        refused_ = true;
        XML_StopParser(parser_, XML_FALSE);
    }

    static void onDoctype(void* d, const XML_Char*, const XML_Char*, const XML_Char*, int) { self(d).refuse(); }

    static void onStart(void* d, const XML_Char* name, const XML_Char** atts) {
        guard(d, [&](RootReader& r) { r.start(name, atts); });
    }
    static void onEnd(void* d, const XML_Char* name) {
        guard(d, [&](RootReader& r) { r.end(name); });
    }
    static void onText(void* d, const XML_Char* s, int len) {
        guard(d, [&](RootReader& r) { r.run_.append(s, static_cast<size_t>(len)); });
    }
    static void onCdataStart(void* d) {
        guard(d, [](RootReader& r) { r.cdataStart(); });
    }
    static void onCdataEnd(void* d) {
        guard(d, [](RootReader& r) { r.cdataEnd(); });
    }
    static void onComment(void* d, const XML_Char*) {
        guard(d, [](RootReader& r) { r.skippedMarkup(); });
    }
    static void onInstruction(void* d, const XML_Char*, const XML_Char*) {
        guard(d, [](RootReader& r) { r.skippedMarkup(); });
    }

    void start(const XML_Char* name, const XML_Char** atts) {
        if (onlyText_ && depth_ > 0) return refuse();
        flush();
        sawElement_ = true;
        if (++depth_ == 2) rootHoldsElements_ = true;
        closeOpenTag();
        markup_ += '<';
        markup_ += name;
        for (size_t i = 0; atts[i]; i += 2) {
            markup_ += ' ';
            markup_ += atts[i];
            markup_ += "=\"";
            escape(atts[i + 1], true, markup_);
            markup_ += '"';
        }
        tagOpen_ = true;
    }

    void end(const XML_Char* name) {
        flush();
        if (tagOpen_) {
            markup_ += "/>";
            tagOpen_ = false;
        } else {
            markup_ += "</";
            markup_ += name;
            markup_ += '>';
        }
        --depth_;
    }

    void cdataStart() {
        if (onlyText_) return refuse();
        flush();
        inCdata_ = true;
    }

    void cdataEnd() {
        closeOpenTag();
        markup_ += "<![CDATA[" + run_ + "]]>";
        if (depth_ == 1) text_ += run_;
        run_.clear();
        inCdata_ = false;
    }

    void skippedMarkup() {
        if (onlyText_) return refuse();
        flush();
    }

    // Ends the run of text before a piece of markup.
    void flush() {
        if (inCdata_ || run_.empty()) return;
        if (run_.find_first_not_of(" \t\r\n") != std::string::npos && depth_ > 0) {
            closeOpenTag();
            escape(run_, false, markup_);
            if (depth_ == 1) text_ += run_;
        }
        run_.clear();
    }

    void closeOpenTag() {
        if (!tagOpen_) return;
        markup_ += '>';
        tagOpen_ = false;
    }

    // As markup is usually written: in an attribute the quote and the control characters are
    // escaped too, so that reading the markup again gives the same value.
    static void escape(std::string_view s, bool attribute, std::string& out) {
        for (char c : s) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>' && !attribute) out += "&gt;";
            else if (c == '"' && attribute) out += "&quot;";
            else if (attribute && static_cast<unsigned char>(c) < 0x20) out += "&#" + std::to_string(int{c}) + ';';
            else out += c;
        }
    }

    XML_Parser parser_;
    int depth_ = 0;
    bool sawElement_ = false;
    bool rootHoldsElements_ = false;
    bool tagOpen_ = false;
    bool inCdata_ = false;
    bool onlyText_ = false;
    bool refused_ = false;
    std::string run_;
    std::string text_;
    std::string markup_;
};

using Parser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, decltype(&XML_ParserFree)>;

Parser newParser() {
    // No encoding given: the parser takes it from the byte order mark or the declaration.
    return Parser(XML_ParserCreate(nullptr), &XML_ParserFree);
}

// Feeds the pieces in order, the last one as the end of the input; the lengths are the
// strings' own, so a NUL byte reaches the parser like any other.
XML_Error parse(XML_Parser p, std::initializer_list<std::string_view> pieces) {
    constexpr size_t kChunk = 1 << 20;  // the parser counts in int
    size_t left = pieces.size();
    for (std::string_view piece : pieces) {
        bool lastPiece = --left == 0;
        do {
            std::string_view chunk = piece.substr(0, kChunk);
            piece.remove_prefix(chunk.size());
            bool final = lastPiece && piece.empty();
            if (XML_Parse(p, chunk.data(), static_cast<int>(chunk.size()), final) != XML_STATUS_OK)
                return XML_GetErrorCode(p);
        } while (!piece.empty());
    }
    return XML_ERROR_NONE;
}

// A body without markup, judged as the text of an element: references are read, and
// anything that text may not hold (a bare &, "]]>", characters outside XML) is refused.
// The wrapping element is written in the body's own encoding when a byte order mark gives one.
std::optional<std::string> bareText(std::string_view body) {
    std::string open = "<r>", close = "</r>";
    auto widen = [](const std::string& ascii, bool bigEndian) {
        std::string w;
        for (char c : ascii) {
            if (bigEndian) w += '\0';
            w += c;
            if (!bigEndian) w += '\0';
        }
        return w;
    };
    std::string_view bom;
    if (body.starts_with("\xEF\xBB\xBF")) {
        bom = body.substr(0, 3);
    } else if (body.starts_with("\xFF\xFE") || body.starts_with("\xFE\xFF")) {
        bom = body.substr(0, 2);
        bool bigEndian = body[0] == '\xFE';
        open = widen(open, bigEndian);
        close = widen(close, bigEndian);
    }
    body.remove_prefix(bom.size());
    Parser p = newParser();
    if (!p) return std::nullopt;
    RootReader reader(p.get());
    reader.onlyText();
    if (parse(p.get(), {bom, open, body, close}) != XML_ERROR_NONE || reader.refused()) return std::nullopt;
    return reader.value();
}

}  // namespace

std::optional<std::string> flagRootValue(const std::string& body) {
    Parser p = newParser();
    if (!p) return std::nullopt;
    RootReader reader(p.get());
    XML_Error e = parse(p.get(), {body});
    if (e == XML_ERROR_NONE) return reader.value();
    if (reader.refused() || reader.sawElement()) return std::nullopt;
    // Declarations, comments and white space with no root: an empty root.
    if (e == XML_ERROR_NO_ELEMENTS) return std::string();
    return bareText(body);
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
