#include "platform/runtime/Guid.h"

#include "platform/runtime/Encoding.h"

#include <random>
#include <stdexcept>

namespace Runtime {

namespace {

constexpr std::string_view HexDigits = "0123456789abcdef";
// Byte indexes before which the "D" form puts a hyphen.
constexpr bool HyphenBefore(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}


} // namespace

Guid Guid::NewGuid() {
    thread_local std::random_device source;
    Guid guid;
    for (std::size_t i = 0; i < guid._bytes.size(); i += 4) {
        const std::uint32_t word = source();
        for (std::size_t j = 0; j < 4; ++j) {
            guid._bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    guid._bytes[6] = static_cast<std::uint8_t>((guid._bytes[6] & 0x0F) | 0x40); // version 4
    guid._bytes[8] = static_cast<std::uint8_t>((guid._bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    bool hyphens = false;
    if (format == "D" || format == "d") {
        hyphens = true;
    } else if (format != "N" && format != "n") {
        throw std::invalid_argument("Guid::ToString: unknown format \"" + std::string(format) +
                                    "\"; use \"D\" or \"N\"");
    }
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < _bytes.size(); ++i) {
        if (hyphens && HyphenBefore(i)) {
            text += '-';
        }
        text += HexDigits[_bytes[i] >> 4];
        text += HexDigits[_bytes[i] & 0x0F];
    }
    return text;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) {
        return std::nullopt;
    }
    Guid guid;
    std::size_t pos = 0;
    for (std::size_t i = 0; i < guid._bytes.size(); ++i) {
        if (hyphens && HyphenBefore(i) && text[pos++] != '-') {
            return std::nullopt;
        }
        const int high = Runtime::Ascii::HexDigitValue(text[pos++]);
        const int low = Runtime::Ascii::HexDigitValue(text[pos++]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        guid._bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return guid;
}

} // namespace Runtime
