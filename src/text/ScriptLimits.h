#pragma once

// The ranges that both script languages (blurt-script and the window's --script) allow their
// numbers, so that none of them overflows when it is cast or mapped to window pixels.
namespace text {

inline constexpr double kMaxScriptWaitMs = 24.0 * 60 * 60 * 1000;  // a day
inline constexpr double kMaxScriptCoordinate = 1e6;             // stage units, far off any screen

}  // namespace text
