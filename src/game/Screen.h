#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

// One screen of the game: it builds its art once, into its own frame of the game clip, and
// prepares itself every time the game enters that frame.
class Screen {
public:
    virtual ~Screen() = default;
    virtual void setup() = 0;
    // The screen's own fields, by name, each as a JSON value, for test dumps.
    virtual std::vector<std::pair<std::string, std::string>> dumpFields() const { return {}; }
};

}  // namespace game
