#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

namespace text {

// Reads a script one line at a time without ever holding more than a bounded line: a line
// longer than the limit ends the reading instead of being stored whole, and a stream that
// fails (a directory, an input/output error) is told apart from its end.
class LineReader {
public:
    static constexpr std::size_t kMaxLineBytes = 64 * 1024;

    explicit LineReader(std::istream& in, std::size_t maxBytes = kMaxLineBytes) : in_(in), max_(maxBytes) {}
    // The next line without its '\n'; false at the end and at the first failure.
    bool next(std::string& line);
    // After next() gave false: empty at the plain end of the stream, else what went wrong,
    // e.g. "line 3 is too long (over 65536 bytes)" or "read error: Is a directory".
    const std::string& failure() const { return failure_; }
    int lineNumber() const { return number_; }

private:
    std::istream& in_;
    std::size_t max_;
    int number_ = 0;
    std::string failure_;
};

}  // namespace text
