/*
 * Splits each usable line of the screen list into a name and its steps, in file order, and drops
 * the other lines without a report.
 */
#include "script/ScreenList.h"

#include <sstream>

namespace script {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

std::vector<Screen> readScreens(std::istream& in) {
    std::vector<Screen> out;
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        size_t bar = line.find('|');
        if (line.empty() || line[0] == '#' || bar == std::string::npos) continue;
        // Only the first '|' splits the line, so a later one stays inside a step, while every ';'
        // ends a step.
        Screen s{trim(line.substr(0, bar)), {}};
        std::stringstream steps(line.substr(bar + 1));
        for (std::string step; std::getline(steps, step, ';');)
            if (!trim(step).empty()) s.steps.push_back(trim(step));
        out.push_back(s);
    }
    return out;
}

}  // namespace script
