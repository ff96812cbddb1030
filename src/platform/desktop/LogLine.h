#pragma once

#include <string>

namespace platform::desktop {

// A log line as written: one line, with nothing in it that a terminal would act on, since a
// fetched document may hold any bytes. A newline becomes \n and a carriage return is dropped;
// C0 controls and DEL become \xNN; C1 controls (U+0080..U+009F) and the bidirectional overrides
// and isolates, which reorder the text after them, become \u{XXXX}; every byte that is not part
// of well-formed UTF-8 becomes \xNN. Tabs and printable UTF-8 pass unchanged.
std::string logLine(const std::string& text);

}  // namespace platform::desktop
