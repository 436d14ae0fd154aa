#pragma once

#include "platform/runtime/Result.h"
#include "platform/window/PixelImage.h"

#include <string>
#include <string_view>
#include <vector>

// One placeholder image: a shape of one colour filling its size, with a short label across the middle.
struct PlaceholderSpec {
    enum class Shape { Box, Circle, Diamond };

    std::string name;
    int width = 0;
    int height = 0;
    std::uint32_t rgba = 0;
    Shape shape = Shape::Box;
    std::string label;
};

// The lines of a list ("name WxH #rrggbb shape label", '#' comments and blank lines skipped); a bad line fails
// naming its number.
Runtime::Result<std::vector<PlaceholderSpec>> ReadPlaceholderList(std::string_view text);

// Draws the image; the label needs the window layer's font and is left out (logged) without it.
Engine::Window::PixelImage DrawPlaceholder(const PlaceholderSpec& spec);
