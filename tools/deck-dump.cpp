// Prints a deck as the builder leaves it: "<list>\t<position>\t<text>" lines in category order.
// Usage: deck-dump <en|ru|de|fr|es|pt|it> <full|test>
#include <cstring>
#include <iostream>
#include <string>

#include "game/GameClip.h"
#include "platform/fake/FakePlatform.h"

// Exits with 2 for wrong arguments, before any deck is built, and with 0 after printing.
int main(int argc, char** argv) {
    const char* codes[] = {"en", "ru", "de", "fr", "es", "pt", "it"};
    if (argc != 3 || (std::strcmp(argv[2], "full") != 0 && std::strcmp(argv[2], "test") != 0)) {
        std::cerr << "usage: deck-dump <en|ru|de|fr|es|pt|it> <full|test>\n";
        return 2;
    }
    int lang = -1;
    // The place in `codes` is the game's language number, so the order must stay: "de" gives 2.
    for (int i = 0; i < 7; ++i)
        if (std::strcmp(argv[1], codes[i]) == 0) lang = i;
    if (lang < 0) {
        std::cerr << "deck-dump: unknown language " << argv[1] << "\n";
        return 2;
    }
    platform::FakePlatform device;
    shell::Settings settings;
    game::GameClip g(device, settings);
    // Language and test mode must be set before initLang(), which builds the deck from them.
    g.lang = lang;
    g.timeTest = std::strcmp(argv[2], "test") == 0 ? 1 : 0;
    g.initLang();
    const char* names[] = {"arrayBasic", "arrayBig", "arrayMusic", "arrayKids",
                           "arrayAdult", "arrayFun", "arraySchool", "arrayNature"};
    // Category numbers start at 1 and `names` at 0, so list 1 is printed as arrayBasic. Printed
    // positions start at 1 too.
    for (int n = 1; n <= 8; ++n) {
        const auto& list = g.categoryList(n);
        for (size_t i = 0; i < list.size(); ++i) std::cout << names[n - 1] << '\t' << i + 1 << '\t' << list[i] << '\n';
    }
    return 0;
}
