#pragma once

#include <string>

namespace shell {

// Addresses fixed in the build (see the BLURT_* cache variables).
struct Settings {
    std::string server;       // "https://host" of the maker's server; empty: no server
    std::string supportMail;  // the feedback address
    std::string storePage;    // the maker's developer page in the app store
    std::string fontPath;     // the font the desktop build draws with

    static Settings fromBuild();
};

}  // namespace shell
