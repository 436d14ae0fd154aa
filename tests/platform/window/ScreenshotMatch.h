#pragma once

#include "platform/window/PixelImage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Halvo::Testing {

// A box of pixels, rows counted from the top as in the image.
struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
};

struct ScreenshotTolerance {
    // Largest difference per channel outside the text boxes.
    int channel = 4;
    // Boxes around texts, compared by their mean colour (font rasterisers differ in their edges, not in how
    // much ink a label has): the largest difference of a channel's mean there.
    std::vector<PixelBox> textBoxes;
    float textMean = 6.0f;
};

// Compares a frame with <folder>/<name>.png, the folder tests/platform/window/expected unless another is given. On a
// mismatch the actual, expected and diff images go to <gtest temp dir>/halvo-window/, named in the failure.
// HALVO_UPDATE_SCREENSHOTS=1 stores the frame as the expected image instead.
testing::AssertionResult MatchesExpected(const Engine::Window::PixelImage& actual, const std::string& name,
                                         const ScreenshotTolerance& tolerance = {},
                                         const std::filesystem::path& folder = {});

// "#rrggbbaa" of one pixel, for readable probes.
std::string PixelAt(const Engine::Window::PixelImage& image, int x, int y);

} // namespace Halvo::Testing
