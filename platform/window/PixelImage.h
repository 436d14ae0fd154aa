#pragma once

#include <cstdint>
#include <vector>

namespace Engine::Window {

// Pixels in memory: rows top first, four bytes per pixel in R, G, B, A order, not premultiplied.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    PixelImage() = default;
    // Filled with one colour.
    PixelImage(int width, int height, std::uint32_t rgbaColor = 0);

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t* at(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
    const std::uint8_t* at(int x, int y) const { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

} // namespace Engine::Window
