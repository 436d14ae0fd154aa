/*
 * Converts between bytes and Base64 text, three bytes to four characters, by gathering 24 bits in
 * an integer. Both Encode overloads share one raw encoder, while Decode classifies each character
 * through a table built at compile time from the same alphabet. Decode keeps a small running state
 * of group bits, characters and padding, and gives up at the first character that breaks the form.
 */
#include "platform/runtime/Base64.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace Runtime::Base64 {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The markers are negative so that they cannot clash with the alphabet values 0..63.
constexpr std::int8_t Invalid = -1;
constexpr std::int8_t Skip = -2;
constexpr std::int8_t Pad = -3;

constexpr std::array<std::int8_t, 256> MakeTable() {
    std::array<std::int8_t, 256> table{};
    // Without this fill, unlisted characters would hold 0 and decode as 'A'.
    table.fill(Invalid);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        // The cast keeps the index in 0..255 where char is signed.
        table[static_cast<std::uint8_t>(Alphabet[i])] = static_cast<std::int8_t>(i);
    }
    for (const char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<std::uint8_t>(c)] = Skip;
    }
    table['='] = Pad;
    return table;
}

constexpr std::array<std::int8_t, 256> Table = MakeTable();

// Written in place into text of its final size: appending a character at a time checks the capacity each time.
std::string EncodeRaw(const std::uint8_t* data, std::size_t size) {
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters. Filling with '='
    // means the tail below need only overwrite the characters that carry data.
    std::string out((size + 2) / 3 * 4, '=');
    char* text = out.data();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3, text += 4) {
        const std::uint32_t group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        text[0] = Alphabet[(group >> 18) & 0x3F];
        text[1] = Alphabet[(group >> 12) & 0x3F];
        text[2] = Alphabet[(group >> 6) & 0x3F];
        text[3] = Alphabet[group & 0x3F];
    }
    const std::size_t rest = size - i;
    if (rest > 0) {
        // A single byte 0x4D gives group 0x4D0000, whose top two sextets are 19 and 16: "TQ==".
        const std::uint32_t group = (data[i] << 16) | (rest == 2 ? data[i + 1] << 8 : 0);
        text[0] = Alphabet[(group >> 18) & 0x3F];
        text[1] = Alphabet[(group >> 12) & 0x3F];
        if (rest == 2)
            text[2] = Alphabet[(group >> 6) & 0x3F];
    }
    return out;
}

} // namespace

std::string Encode(const Bytes& bytes) {
    return EncodeRaw(bytes.data(), bytes.size());
}

std::string Encode(std::string_view bytes) {
    return EncodeRaw(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<Bytes> Decode(std::string_view text) {
    Bytes out;
    // Enough for any valid text; white space only makes it too large.
    out.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    std::size_t filled = 0; // alphabet characters in the current group
    std::size_t padding = 0;
    for (const char c : text) {
        const std::int8_t code = Table[static_cast<std::uint8_t>(c)];
        if (code == Skip) {
            continue;
        }
        if (code == Invalid) {
            return std::nullopt;
        }
        if (code == Pad) {
            // Padding may only complete a group that holds two or three characters.
            if (filled + padding < 2) {
                return std::nullopt;
            }
            ++padding;
        } else {
            if (padding > 0) {
                return std::nullopt; // nothing may follow the padding
            }
            group = (group << 6) | static_cast<std::uint32_t>(code);
            ++filled;
        }
        // A padded group is left at four rather than reset, so later characters fail the checks
        // above and below; its bytes are written after the loop.
        if (filled + padding == 4) {
            if (padding == 0) {
                out.push_back(static_cast<std::uint8_t>(group >> 16));
                out.push_back(static_cast<std::uint8_t>(group >> 8));
                out.push_back(static_cast<std::uint8_t>(group));
                filled = 0;
                group = 0;
            }
        } else if (filled + padding > 4) {
            return std::nullopt; // padding after a complete group
        }
    }
    if (padding > 0) {
        // Rejects a group whose padding stops short, such as "TQ=".
        if (filled + padding != 4) {
            return std::nullopt;
        }
        // Moves the bits to where a full group has them: "TQ==" holds 0x4D0, shifted by 12 to
        // 0x4D0000, which yields the one byte 0x4D.
        group <<= 6 * padding;
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding == 1) {
            out.push_back(static_cast<std::uint8_t>(group >> 8));
        }
    } else if (filled != 0) {
        return std::nullopt;
    }
    return out;
}

} // namespace Runtime::Base64
