#pragma once

#include <cmath>
#include <optional>
#include <string_view>

namespace Engine {

// A colour of four floats, nominally 0..1 each; default-constructed it is clear (all zero), as the engine's is.
// Equality is approximate (within 1e-4 per channel): colours parsed from hex bytes compare with literal fractions.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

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

    // Hue, saturation and value of the RGB part, each 0..1 (hue 0 for greys).
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // The colour of that hue, saturation and value with alpha 1. Without hdr the channels are clamped to 0..1;
    // with it a value above 1 gives channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

} // namespace Engine
