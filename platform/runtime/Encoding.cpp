#include "platform/runtime/Encoding.h"

#include <cstdint>

namespace Runtime {

namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr std::string_view Bom = "\xEF\xBB\xBF";

struct Decoded {
    char32_t codePoint = Replacement;
    std::size_t length = 1; // bytes taken, at least one
    bool valid = false;
};

// Decodes the sequence at text[pos]. On an ill-formed sequence, length is its maximal subpart, so decoding
// resumes at the first byte that could not belong to it.
Decoded DecodeAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(pos);
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    std::size_t count = 0;
    std::uint8_t low = 0x80; // allowed range of the second byte; later ones are always 80..BF
    std::uint8_t high = 0xBF;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        count = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        count = 2;
        value = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        count = 3;
        value = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing above U+10FFFF
    } else {
        return {};
    }
    for (std::size_t i = 1; i <= count; ++i) {
        if (pos + i >= text.size()) {
            return {Replacement, i, false};
        }
        const std::uint8_t next = byte(pos + i);
        if (next < low || next > high) {
            return {Replacement, i, false};
        }
        value = (value << 6) | (next & 0x3F);
        low = 0x80;
        high = 0xBF;
    }
    return {value, count + 1, true};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string_view View(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace

namespace Utf8 {

Bytes GetBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

std::string GetString(const Bytes& bytes) {
    std::string_view text = View(bytes);
    if (text.starts_with(Bom)) {
        text.remove_prefix(Bom.size());
    }
    if (IsValid(text)) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        if (d.valid) {
            out.append(text.substr(pos, d.length));
        } else {
            AppendUtf8(out, Replacement);
        }
        pos += d.length;
    }
    return out;
}

bool HasBom(const Bytes& bytes) {
    return View(bytes).starts_with(Bom);
}

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        if (!d.valid) {
            return false;
        }
        pos += d.length;
    }
    return true;
}

std::size_t CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        pos += DecodeAt(text, pos).length;
    }
    return count;
}

std::string TruncateCodePoints(std::string_view text, std::size_t maxCodePoints) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < maxCodePoints && pos < text.size(); ++count) {
        pos += DecodeAt(text, pos).length;
    }
    return std::string(text.substr(0, pos));
}

} // namespace Utf8

namespace Ascii {

Bytes GetBytes(std::string_view text) {
    Bytes out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Decoded d = DecodeAt(text, pos);
        if (d.valid && d.codePoint < 0x80) {
            out.push_back(static_cast<std::uint8_t>(d.codePoint));
        } else {
            out.push_back('?');
            if (d.valid && d.codePoint > 0xFFFF) {
                out.push_back('?');
            }
        }
        pos += d.length;
    }
    return out;
}

std::string GetString(const Bytes& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::uint8_t b : bytes) {
        out += b < 0x80 ? static_cast<char>(b) : '?';
    }
    return out;
}

} // namespace Ascii

} // namespace Runtime
