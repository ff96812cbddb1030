#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "platform/fake/FakePlatform.h"
#include "shell/Launch.h"

namespace script {

// Runs the game on the fake device from a script, one command a line, and prints the game's
// state as JSON lines. The language is kept stable: end-to-end tests are written in it.
class ScriptRunner {
public:
    explicit ScriptRunner(std::ostream& out);
    ~ScriptRunner();

    void runLine(const std::string& line, int lineNumber);
    // Runs every line; false when the script could not be read to its end (a line too long
    // to hold, a read error), which failure() then tells and the output shows as an error.
    bool run(std::istream& in);
    const std::string& failure() const { return failure_; }

    platform::FakePlatform& device() { return device_; }
    shell::Launch* launch() { return launch_.get(); }
    std::string dumpJson();
    // Advances the virtual clock by `ms`, running timers and frame ticks in time order.
    void wait(double ms);
    // Stage coordinates of the part of the stage that the device's screen shows.
    stage::Rect visibleArea() const;

private:
    void error(int lineNumber, const std::string& what);
    bool tapNamed(const std::string& name, std::string& why);
    std::ostream& out_;
    platform::FakePlatform device_;
    std::unique_ptr<shell::Launch> launch_;
    size_t logSeen_ = 0, soundsSeen_ = 0, openedSeen_ = 0;
    int reviewsSeen_ = 0;
    long long lastFrame_ = -1;  // grid index of the last frame tick run
    std::string failure_;
};

std::string jsonString(const std::string& s);

}  // namespace script
