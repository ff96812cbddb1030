#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace shell {

struct DetectedLanguage {
    int32_t lang = 0;
    std::string langStr;  // the first two characters (whole UTF-8 ones) of the first preferred language
};

// Only the first preferred language counts, compared exactly and case-sensitively.
DetectedLanguage detectLanguage(const std::vector<std::string>& preferred);

// 23 and 24 February 2024, by the local date.
bool inTestDateWindow(const platform::LocalDateTime& d);

// A screen more than twice as high as it is wide takes the tall layout.
bool isTallScreen(int widthPx, int heightPx);

}  // namespace shell
