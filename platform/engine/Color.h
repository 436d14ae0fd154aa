#pragma once

namespace Engine {

// A colour of four floats, nominally 0..1 each.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;

    // Hue, saturation and value of the RGB part, each 0..1 (hue 0 for greys).
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // The colour of that hue, saturation and value with alpha 1. Without hdr the channels are clamped to 0..1;
    // with it a value above 1 gives channels above 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

} // namespace Engine
