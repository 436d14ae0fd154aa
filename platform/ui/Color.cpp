/*
 * Parses a hex colour string into float channels, giving nullopt for a malformed one.
 */
#include "platform/ui/Color.h"

namespace UI {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    // Alpha keeps this 1 when the string has only six digits.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        int high = HexDigit(hex[i + 1]);
        int low = HexDigit(hex[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The steps 0, 2, 4 and 6 of i land in channels 0 to 3; the digits 80 give 8 * 16 + 0 =
        // 128, about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace UI
