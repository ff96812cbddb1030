#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"

namespace text {

// Each reads the whole of `s` and refuses what lies outside [lo, hi] before anything is cast.

// Decimal digits only (no sign, no spaces).
bool parseInt(std::string_view s, int lo, int hi, int& out);

// A number as std::stod reads it (1, -0.5, 2e3); never NaN or infinite.
bool parseNumber(const std::string& s, double lo, double hi, double& out);

// A local date and time as YYYY-MM-DD or YYYY-MM-DDTHH:MM (midnight when the time is left
// out), a day of the calendar (leap years included).
bool parseDateTime(std::string_view s, platform::LocalDateTime& out);

}  // namespace text
