#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <cstdint>
#include <string>

// Colour helpers. A packed colour holds R in bits 0-7, G in 8-15, B in 16-23 and A in 24-31.
namespace Halvo::Core::ColorExtension {

inline Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}
// Alpha multiplied by `alpha`.
inline Engine::Color Blend(Engine::Color color, float alpha) {
    return {color.r, color.g, color.b, color.a * alpha};
}

// 0 below 0 (and for NaN); else min(f, 1) * 255 truncated, so 0.5 gives 127.
std::uint8_t ToByte(float f);
std::uint32_t ToUInt32(Engine::Color color);
Engine::Color ToColor(std::uint32_t value);
// "#RRGGBB" in upper-case hex; alpha is ignored.
std::string ToRGBHex(Engine::Color color);

// The colour with hue, saturation and value each moved by up to +-amount.x, .y, .z (engine random, drawn in that
// order) and clamped to 0..1. The result's alpha is 1.
Engine::Color RandVariate(Engine::Color color, Engine::Vector3 amount);

} // namespace Halvo::Core::ColorExtension
