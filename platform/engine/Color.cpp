/*
 * Turns hex strings into colours and converts between RGB and HSV, with no shared state. Hue is a
 * fraction of the circle, handled inside as six sectors so that the two conversions mirror each
 * other. Alpha does not survive the round trip: RGBToHSV ignores it and HSVToRGB returns 1.
 */
#include "platform/engine/Color.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9))
        return std::nullopt;
    // Alpha starts at 1, so the seven-character form, which fills only three channels, comes out
    // opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        int high = Runtime::Ascii::HexDigitValue(hex[i + 1]);
        int low = Runtime::Ascii::HexDigitValue(hex[i + 2]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float high = std::max({rgb.r, rgb.g, rgb.b});
    const float low = std::min({rgb.r, rgb.g, rgb.b});
    const float delta = high - low;
    v = high;
    s = high > 0.0f ? delta / high : 0.0f;
    // A grey has no hue, and the divisions below would be by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float sixths; // hue in sixths of the circle
    if (high == rgb.r)
        sixths = (rgb.g - rgb.b) / delta;
    else if (high == rgb.g)
        sixths = 2.0f + (rgb.b - rgb.r) / delta;
    else
        sixths = 4.0f + (rgb.r - rgb.g) / delta;
    h = sixths / 6.0f;
    // Negative when red is highest and blue exceeds green: (1, 0, 0.5) gives -0.5 sixths, wrapped
    // to about 0.917.
    if (h < 0.0f)
        h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    if (s > 0.0f) {
        const float sixths = (h - std::floor(h)) * 6.0f;
        // A tiny negative hue can round to exactly 6 sixths; the remainder brings it back to
        // sector 0.
        const int sector = static_cast<int>(sixths) % 6;
        const float f = sixths - std::floor(sixths);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // Hue 0.25 with s and v at 1 is 1.5 sixths: sector 1, q = 0.5, p = 0, so (0.5, 1, 0).
        switch (sector) {
        case 0:
            result = {v, t, p, 1.0f};
            break;
        case 1:
            result = {q, v, p, 1.0f};
            break;
        case 2:
            result = {p, v, t, 1.0f};
            break;
        case 3:
            result = {p, q, v, 1.0f};
            break;
        case 4:
            result = {t, p, v, 1.0f};
            break;
        default:
            result = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        result.r = std::clamp(result.r, 0.0f, 1.0f);
        result.g = std::clamp(result.g, 0.0f, 1.0f);
        result.b = std::clamp(result.b, 0.0f, 1.0f);
    }
    return result;
}

} // namespace Engine
