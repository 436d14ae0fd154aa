#pragma once

#include <cstdint>
#include <vector>

namespace Runtime {

// Raw binary data: cipher text, digests, encoded text.
using Bytes = std::vector<std::uint8_t>;

} // namespace Runtime
