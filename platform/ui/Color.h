#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace UI {

// RGBA colour, each channel 0..1. Equality is approximate (within 1e-4): colours parsed from hex bytes are
// compared with literal fractions.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RRGGBB" or "#RRGGBBAA"; none for anything else.
    static std::optional<Color> FromHex(std::string_view hex);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend bool operator==(Color x, Color y) {
        return std::fabs(x.r - y.r) < 1e-4f && std::fabs(x.g - y.g) < 1e-4f && std::fabs(x.b - y.b) < 1e-4f &&
               std::fabs(x.a - y.a) < 1e-4f;
    }
};

} // namespace UI
