#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace app {

struct AppOptions {
    // The window's size, which the game also takes for the phone's screen; 0 until --size gives
    // it: the window then opens as large as the display allows (fitWindow).
    int width = 0;
    int height = 0;
    std::vector<std::string> languages;
    std::optional<platform::LocalDateTime> date;
    std::string script;
    std::string screenshot;
    bool quit = false;
};

// Fills `out` from the command line; returns what is wrong with it, or an empty string.
std::string parseOptions(const std::vector<std::string>& args, AppOptions& out);

extern const char* const kUsage;

struct WindowSize {
    int width;
    int height;
};

// The largest 9:16 window whose frame fits into a display's usable area of areaW x areaH pixels
// (the window manager's title bar and borders taken off); 540x960 when the area is unknown.
WindowSize fitWindow(int areaW, int areaH);

}  // namespace app
