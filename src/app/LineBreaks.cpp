#include "app/LineBreaks.h"

#include <string_view>

namespace app {

namespace {

struct Word {
    size_t begin, end;  // bytes of the paragraph
};

struct Quotation {
    size_t open, openEnd, close;  // the bytes of the opening mark, and where the closing mark starts
};

// The pairs of quotation marks the game's languages use; the German closing mark “ opens a
// quotation elsewhere, so a mark closes the innermost open quotation before it opens a new one.
struct MarkPair {
    std::string_view open, close;
};
constexpr MarkPair kPairs[] = {
    {"\u00ab", "\u00bb"}, {"\u201e", "\u201c"}, {"\u201e", "\u201d"}, {"\u201c", "\u201d"}, {"\u2039", "\u203a"},
};

bool at(std::string_view s, size_t pos, std::string_view mark) { return pos <= s.size() && s.substr(pos, mark.size()) == mark; }

bool endsAt(std::string_view s, size_t end, std::string_view mark) {
    return end >= mark.size() && at(s, end - mark.size(), mark);
}

// The quotations of a paragraph whose marks pair up; a mark left open is no quotation.
std::vector<Quotation> quotations(std::string_view para) {
    std::vector<Quotation> found;
    struct Open {
        std::string_view mark;
        size_t pos;
    };
    std::vector<Open> open;
    for (size_t i = 0; i < para.size();) {
        size_t step = 1;
        bool closed = false;
        if (!open.empty())
            for (const MarkPair& p : kPairs)
                if (p.open == open.back().mark && at(para, i, p.close)) {
                    found.push_back({open.back().pos, open.back().pos + p.open.size(), i});
                    open.pop_back();
                    step = p.close.size();
                    closed = true;
                    break;
                }
        if (!closed)
            for (const MarkPair& p : kPairs)
                if (at(para, i, p.open)) {
                    open.push_back({p.open, i});
                    step = p.open.size();
                    break;
                }
        i += step;
    }
    return found;
}

// Marks that belong to the word before them even across a space (French typography sets one there).
bool startsWithTrailingMark(std::string_view para, size_t pos) {
    for (std::string_view mark : {"?", "!", ":", ";", "\u00bb"})
        if (at(para, pos, mark)) return true;
    return false;
}

// A paragraph as the pieces that wrapping may not split: a span is one quotation (or one piece
// outside any), made of chunks that never break inside.
std::vector<std::vector<std::string>> spans(const std::string& para) {
    std::vector<Word> words;
    for (size_t i = 0; i < para.size();) {
        while (i < para.size() && para[i] == ' ') ++i;
        if (i >= para.size()) break;
        size_t j = para.find(' ', i);
        if (j == std::string::npos) j = para.size();
        words.push_back({i, j});
        i = j;
    }
    std::vector<Quotation> quotes = quotations(para);
    auto bound = [&](const Word& before, const Word& after) {
        if (startsWithTrailingMark(para, after.begin) || endsAt(para, before.end, "\u00ab")) return true;
        for (const Quotation& q : quotes)
            if (q.close == after.begin || q.openEnd == before.end) return true;
        return false;
    };
    auto quoted = [&](size_t blank) {
        for (const Quotation& q : quotes)
            if (q.open < blank && blank < q.close) return true;
        return false;
    };
    std::vector<std::vector<std::string>> out;
    for (size_t k = 0; k < words.size(); ++k) {
        std::string word = para.substr(words[k].begin, words[k].end - words[k].begin);
        if (k > 0 && bound(words[k - 1], words[k]))
            out.back().back() += " " + word;
        else if (k > 0 && quoted(words[k - 1].end))
            out.back().push_back(word);
        else
            out.push_back({word});
    }
    return out;
}

}  // namespace

std::vector<std::string> wrapWords(const std::string& utf8, double width,
                                   const std::function<double(const std::string&)>& lineWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        size_t end = utf8.find('\n', start);
        std::string para = utf8.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        bool any = false;
        auto place = [&](const std::string& piece) {
            if (!any) {
                line = piece;
                any = true;
            } else if (lineWidth(line + " " + piece) <= width) {
                line += " " + piece;
            } else {
                lines.push_back(line);
                line = piece;
            }
        };
        for (const std::vector<std::string>& span : spans(para)) {
            std::string whole = span.front();
            for (size_t i = 1; i < span.size(); ++i) whole += " " + span[i];
            if (span.size() == 1 || (any && lineWidth(line + " " + whole) <= width)) {
                place(whole);
            } else if (lineWidth(whole) <= width) {
                if (any) lines.push_back(line);
                line = whole;
                any = true;
            } else {
                for (const std::string& chunk : span) place(chunk);  // wider than a line: breaks as a last resort
            }
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace app
