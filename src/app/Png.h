#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app {

// Writes 8-bit RGBA pixels (rows top to bottom, `pitch` bytes apart) as a PNG file; returns
// what failed (the system's reason or the PNG writer's), or an empty string.
std::string writePng(const std::string& path, const uint8_t* rgba, int width, int height, int pitch);

}  // namespace app
