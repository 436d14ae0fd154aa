/*
 * Packs float colours into 32-bit integers or hex text, unpacks them, and shifts them randomly in
 * HSV space. Both packing functions go through ToByte, so an out-of-range channel saturates
 * instead of spilling into its neighbour's bits.
 */
#include "core/utils/ColorExtension.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Random.h"

#include <algorithm>

namespace Halvo::Core::ColorExtension {

std::uint8_t ToByte(float f) {
    // Written as "not above 0" so that NaN, whose conversion would be undefined, also gives 0.
    if (!(f > 0.0f))
        return 0;
    return static_cast<std::uint8_t>(std::min(f, 1.0f) * 255.0f);
}

std::uint32_t ToUInt32(Engine::Color color) {
    return static_cast<std::uint32_t>(ToByte(color.r)) | static_cast<std::uint32_t>(ToByte(color.g)) << 8 |
           static_cast<std::uint32_t>(ToByte(color.b)) << 16 | static_cast<std::uint32_t>(ToByte(color.a)) << 24;
}

// ToByte truncates, so a float does not survive the round trip exactly: 0.5 packs to 127 and comes
// back as about 0.498.
Engine::Color ToColor(std::uint32_t value) {
    auto channel = [value](int shift) { return static_cast<float>((value >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), channel(24)};
}

std::string ToRGBHex(Engine::Color color) {
    return Runtime::Format("#{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

Engine::Color RandVariate(Engine::Color color, Engine::Vector3 amount) {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    Engine::Color::RGBToHSV(color, h, s, v);
    auto& random = Runtime::Random::Shared();
    // Hue is clamped like the other two, not wrapped: 0.95 moved by 0.1 stops at 1.
    h = std::clamp(h + (1.0f - 2.0f * random.Value()) * amount.x, 0.0f, 1.0f);
    s = std::clamp(s + (1.0f - 2.0f * random.Value()) * amount.y, 0.0f, 1.0f);
    v = std::clamp(v + (1.0f - 2.0f * random.Value()) * amount.z, 0.0f, 1.0f);
    return Engine::Color::HSVToRGB(h, s, v, true);
}

} // namespace Halvo::Core::ColorExtension
