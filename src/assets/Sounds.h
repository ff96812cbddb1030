#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The two sounds of the round screen, synthesised in code: mono 16-bit samples at `rate` Hz.
std::vector<int16_t> tickSound(int rate);
std::vector<int16_t> gong(int rate);

}  // namespace assets
