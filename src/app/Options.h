#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace app {

struct AppOptions {
    int width = 540;
    int height = 960;
    std::vector<std::string> languages;
    std::optional<platform::LocalDateTime> date;
    std::string script;
    std::string screenshot;
    bool quit = false;
};

// Fills `out` from the command line; returns what is wrong with it, or an empty string.
std::string parseOptions(const std::vector<std::string>& args, AppOptions& out);

extern const char* const kUsage;

}  // namespace app
