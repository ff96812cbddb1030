#pragma once

#include <sstream>
#include <string>

#include "game/GameClip.h"
#include "script/ScriptRunner.h"

namespace testing_support {

// Runs blurt-script lines in-process and gives the test the game itself to look at.
class Script {
public:
    Script() : runner_(out_) {}
    // Runs the lines (one command a line) and returns what they printed.
    std::string run(const std::string& lines) {
        out_.str("");
        std::istringstream in(lines);
        int n = 0;
        for (std::string l; std::getline(in, l);) runner_.runLine(l, ++n);
        return out_.str();
    }
    game::GameClip& game() { return runner_.launch()->game(); }
    platform::FakePlatform& device() { return runner_.device(); }
    script::ScriptRunner& runner() { return runner_; }

private:
    std::ostringstream out_;
    script::ScriptRunner runner_;
};

}  // namespace testing_support
