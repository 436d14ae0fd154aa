/*
 * Builds a block of pixels in which each one has the same colour, unpacked from a single 32-bit
 * number.
 */
#include "platform/window/PixelImage.h"

#include <stdexcept>

namespace Engine::Window {

PixelImage::PixelImage(int w, int h, std::uint32_t rgbaColor)
    : width(w)
    , height(h) {
    if (w < 0 || h < 0)
        throw std::invalid_argument("PixelImage: the size must not be negative");
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        // The red byte is the highest: 0xFF800040 is stored as FF, 80, 00, 40.
        rgba[i] = static_cast<std::uint8_t>(rgbaColor >> 24);
        rgba[i + 1] = static_cast<std::uint8_t>(rgbaColor >> 16);
        rgba[i + 2] = static_cast<std::uint8_t>(rgbaColor >> 8);
        rgba[i + 3] = static_cast<std::uint8_t>(rgbaColor);
    }
}

} // namespace Engine::Window
