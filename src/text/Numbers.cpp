/*
 * Turns text into integers, decimals and calendar dates, writing the result only after the whole
 * input has passed its checks.
 */
#include "text/Numbers.h"

#include <charconv>
#include <cmath>

namespace text {

bool parseInt(std::string_view s, int lo, int hi, int& out) {
    // from_chars would accept a leading minus, so "-5" is refused here whatever lo is.
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses "12a", and ec reports a value too large for int.
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool parseNumber(const std::string& s, double lo, double hi, double& out) {
    double v = 0;
    try {
        size_t used = 0;
        v = std::stod(s, &used);
        if (used != s.size()) return false;
    } catch (...) {
        // stod throws both when it finds no number and when the value is out of range for a
        // double.
        return false;
    }
    // NaN compares false with both limits, so the range test alone would let it through.
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = v;
    return true;
}

namespace {

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysIn(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear(year) ? 29 : kDays[month - 1];
}

// Exactly `width` digits at `at`, read into `v` within [lo, hi].
bool field(std::string_view s, size_t at, size_t width, int lo, int hi, int& v) {
    if (at + width > s.size()) return false;
    for (size_t i = at; i < at + width; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return parseInt(s.substr(at, width), lo, hi, v);
}

}  // namespace

bool parseDateTime(std::string_view s, platform::LocalDateTime& out) {
    int y = 0, mo = 0, d = 0, hh = 0, mm = 0;
    if (s.size() != 10 && s.size() != 16) return false;
    // The order matters: the month is known to be 1 to 12 before daysIn uses it as an index, and
    // the year decides whether 02-29 exists (2024 yes, 2023 no).
    if (!field(s, 0, 4, 0, 9999, y) || s[4] != '-' || !field(s, 5, 2, 1, 12, mo) || s[7] != '-' ||
        !field(s, 8, 2, 1, daysIn(y, mo), d))
        return false;
    if (s.size() == 16 && (s[10] != 'T' || !field(s, 11, 2, 0, 23, hh) || s[13] != ':' || !field(s, 14, 2, 0, 59, mm)))
        return false;
    // Months are stored from 0, so "2024-03-05" gives month 2.
    out = {y, mo - 1, d, hh, mm};
    return true;
}

}  // namespace text
