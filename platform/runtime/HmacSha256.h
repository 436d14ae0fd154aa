#pragma once

#include "platform/runtime/Bytes.h"

#include <string_view>

namespace Runtime {

// HMAC-SHA256 (RFC 2104) of a message under a key: the 32-byte digest.
Bytes HmacSha256(std::string_view key, std::string_view message);

} // namespace Runtime
