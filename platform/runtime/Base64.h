#pragma once

#include "platform/runtime/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace Runtime::Base64 {

// Standard alphabet, '=' padding, no line breaks.
std::string Encode(const Bytes& bytes);
std::string Encode(std::string_view bytes);

// Strict decoding as the managed runtime does it: space, tab, CR and LF are ignored anywhere; what remains must be
// whole groups of four alphabet characters, the last of which may end in one or two '='. Anything else (another
// character, a stray or inner '=', a partial group) gives nullopt. Unused bits before the padding are not checked.
// Empty or white-space-only text decodes to no bytes.
std::optional<Bytes> Decode(std::string_view text);

} // namespace Runtime::Base64
