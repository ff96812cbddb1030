// Turns the deck text files (one prompt a line) into the constant tables the deck builders
// append. Usage: deck-embed OUT.cpp TEXT_DIR
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The order matters: each set's entries are written by position, in this order. The same words
// form the file names and the ends of the table names.
const char* const kLists[] = {"basic", "big", "music", "kids", "adult", "fun", "school", "nature"};

struct SetSource {
    const char* symbol;
    const char* dir;  // relative to TEXT_DIR
};

const SetSource kSets[] = {
    {"kEnglishFull", "en"},    {"kEnglishTest", "en/test"}, {"kRussianFull", "ru"},
    {"kRussianTest", "ru/test"}, {"kGermanFull", "de"},     {"kFrenchFull", "fr"},
    {"kSpanishFull", "es"},    {"kSpanishTest", "es/test"}, {"kPortugueseFull", "pt"},
    {"kItalianFull", "it"},
};

// Escapes quotes and backslashes, so a"b becomes "a\"b". Other bytes, UTF-8 included, pass through
// unchanged; line breaks cannot occur because readList() splits on them.
std::string literal(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// Appends the prompts to `lines`. False means a control character was found, and `error` then
// names the file and line.
bool readList(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return true;  // a deck not written yet stays empty
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        // Blank lines are counted before they are skipped, so the number in a message matches the
        // text file.
        ++n;
        if (line.empty()) continue;
        // The unsigned type matters: as negative signed values, UTF-8 bytes would fall below 0x20
        // and be refused.
        for (unsigned char c : line) {
            // The file is opened in binary mode, so Windows line ends leave a '\r' here and are
            // refused.
            if (c == '\r' || c == '\t' || c < 0x20) {
                error = path + ":" + std::to_string(n) + ": control character in a prompt";
                return false;
            }
        }
        lines.push_back(line);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: deck-embed OUT.cpp TEXT_DIR\n";
        return 2;
    }
    std::string dir = argv[2];
    std::ostringstream out;
    out << "// Made by deck-embed from the deck text files; edit those, not this.\n"
        << "#include \"decks/DeckData.h\"\n\nnamespace decks {\nnamespace {\n";
    // The sets are gathered apart and written after the arrays, because their initialisers name
    // arrays that must already be declared.
    std::ostringstream sets;
    for (const SetSource& set : kSets) {
        sets << "const Set " << set.symbol << " = {";
        bool first = true;
        for (const char* list : kLists) {
            std::vector<std::string> lines;
            std::string error;
            if (!readList(dir + "/" + set.dir + "/" + list + ".txt", lines, error)) {
                std::cerr << error << "\n";
                // Leaves before the output is opened for writing, so a bad prompt keeps the
                // earlier file as it was.
                return 1;
            }
            std::string name = std::string(set.symbol) + "_" + list;
            // C++ has no arrays of length zero, so an empty list becomes a null pointer with the
            // count 0.
            if (lines.empty()) {
                out << "const char* const* const " << name << " = nullptr;\n";
            } else {
                out << "const char* const " << name << "[] = {\n";
                for (const std::string& l : lines) out << "    " << literal(l) << ",\n";
                out << "};\n";
            }
            // Writes the pointer and its length, for example {kEnglishFull_basic, 3} for three
            // prompts.
            sets << (first ? "" : ", ") << "{" << name << ", " << lines.size() << "}";
            first = false;
        }
        sets << "};\n";
    }
    out << "}  // namespace\n\n" << sets.str() << "\n}  // namespace decks\n";
    std::string text = out.str();
    std::string path = argv[1];
    // Rewrite only on change, so an untouched deck does not rebuild the game.
    std::ifstream old(path, std::ios::binary);
    std::stringstream oldText;
    oldText << old.rdbuf();
    // If there is no earlier file, `old` is in a failed state and the text gets written.
    if (old && oldText.str() == text) return 0;
    std::ofstream o(path, std::ios::binary);
    o << text;
    return o ? 0 : 1;
}
