/*
 * Takes bytes from a stream up to a newline, the end or the length limit, and remembers a failure
 * so that later calls stop at once.
 */
#include "text/LineReader.h"

#include <cerrno>
#include <cstring>
#include <istream>

namespace text {

bool LineReader::next(std::string& line) {
    line.clear();
    if (!failure_.empty()) return false;
    // Cleared so that an error left by some earlier call is not reported as this stream's.
    errno = 0;
    for (bool any = false;; any = true) {
        std::istream::int_type c = in_.get();
        if (c == std::istream::traits_type::eof()) {
            // The stream sets badbit when reading failed; errno still holds why.
            if (in_.bad()) {
                int e = errno;
                failure_ = std::string("read error: ") + (e ? std::strerror(e) : "the stream failed");
                return false;
            }
            // A last line without '\n' still counts: "a\nb" gives two lines.
            if (!any) return false;  // nothing after the last '\n'
            ++number_;
            return true;
        }
        if (c == '\n') {
            ++number_;
            return true;
        }
        // Checked before appending, so a line of exactly max_ bytes passes when '\n' or the end
        // follows.
        if (line.size() == max_) {
            failure_ = "line " + std::to_string(number_ + 1) + " is too long (over " + std::to_string(max_) + " bytes)";
            return false;
        }
        line += static_cast<char>(c);
    }
}

}  // namespace text
