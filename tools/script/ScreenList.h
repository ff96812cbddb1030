#pragma once

#include <istream>
#include <string>
#include <vector>

namespace script {

// One line of tools/fitcheck-screens.txt: a screen's name and the script steps that reach it
// from a fresh launch.
struct Screen {
    std::string name;
    std::vector<std::string> steps;
};

// Reads "name | step; step; ..." lines; blank lines, '#' comments and lines without '|' are skipped.
std::vector<Screen> readScreens(std::istream& in);

}  // namespace script
