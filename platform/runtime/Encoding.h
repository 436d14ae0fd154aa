#pragma once

#include "platform/runtime/Bytes.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Runtime {

// UTF-8 text. Our std::string values hold UTF-8; where bytes must be decoded, an ill-formed sequence (stray
// continuation byte, overlong form, surrogate, value above U+10FFFF, truncated sequence) counts as one code point
// per maximal ill-formed subpart and reads as U+FFFD, as the Unicode standard recommends.
namespace Utf8 {

// The text's bytes as they stand, without a byte-order mark.
Bytes GetBytes(std::string_view text);
// The text of the bytes: a leading byte-order mark is skipped and ill-formed sequences become U+FFFD.
std::string GetString(const Bytes& bytes);
// True when the bytes start with the UTF-8 byte-order mark EF BB BF.
bool HasBom(const Bytes& bytes);
bool IsValid(std::string_view text);
std::size_t CodePointCount(std::string_view text);
// The first maxCodePoints code points of the text, never cutting a sequence in two. Ill-formed bytes are kept
// as they are and counted as above.
std::string TruncateCodePoints(std::string_view text, std::size_t maxCodePoints);

} // namespace Utf8

// 7-bit ASCII, with the managed runtime's replacement of what it cannot represent by '?'.
namespace Ascii {

// One '?' per non-ASCII code point, two for a code point beyond U+FFFF (the runtime counts UTF-16 units) and one
// per ill-formed sequence.
Bytes GetBytes(std::string_view text);
// Bytes above 0x7F read as '?'.
std::string GetString(const Bytes& bytes);

// The value of one hexadecimal digit (either case), or -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace Ascii

} // namespace Runtime
