#pragma once

#include "platform/runtime/Result.h"
#include "platform/window/PixelImage.h"

#include <functional>
#include <istream>
#include <optional>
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

constexpr int PlaceholderMaxSide = 1024;

// "WxH" of 1..PlaceholderMaxSide each, and "#rrggbb" (opaque), as the lists write them.
bool ParsePlaceholderSize(const std::string& text, int& width, int& height);
bool ParsePlaceholderColour(const std::string& text, std::uint32_t& rgba);
// Walks the lines of a list, '#' comments and blank lines skipped: `read` gets each line's first word, the name, and
// the stream of its other fields, and answers why the line is bad, or nothing. Fails at the first bad line, or name
// that leaves the output folder, naming its number.
using PlaceholderLineReader = std::function<std::optional<std::string>(const std::string& name, std::istream& fields)>;
Runtime::Result<bool> ReadPlaceholderLines(std::string_view text, const PlaceholderLineReader& read);

// The lines of a list ("name WxH #rrggbb shape label", '#' comments and blank lines skipped); a bad line fails
// naming its number.
Runtime::Result<std::vector<PlaceholderSpec>> ReadPlaceholderList(std::string_view text);

// Draws the image; the label needs the window layer's font and is left out (logged) without it.
Engine::Window::PixelImage DrawPlaceholder(const PlaceholderSpec& spec);
