#pragma once

#include "platform/runtime/Result.h"
#include "platform/window/PixelImage.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One placeholder video: a title card of one colour with its label, across which a disc moves from the left edge
// to the right over the frames.
struct PlaceholderClip {
    std::string name;
    int width = 0;
    int height = 0;
    std::uint32_t rgba = 0;
    int frames = 0;
    std::string label;
};

constexpr int PlaceholderClipMaxFrames = 240;

// The lines of a list ("name WxH #rrggbb frames label", '#' comments and blank lines skipped); a bad line fails
// naming its number.
Runtime::Result<std::vector<PlaceholderClip>> ReadPlaceholderClips(std::string_view text);

// Frame `index` (0..frames-1) of the clip.
Engine::Window::PixelImage DrawClipFrame(const PlaceholderClip& clip, int index);
