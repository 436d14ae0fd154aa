/*
 * Reads the list of placeholder videos and draws their frames one at a time. The list goes through
 * the same line walker and size and colour parsers as the still images, with a frame count in
 * place of the shape. A frame is a still placeholder box with a disc painted over it, placed from
 * the frame index alone, so frames can be drawn in any order.
 */
#include "tools/placeholders/PlaceholderClip.h"

#include "tools/placeholders/PlaceholderArt.h"

#include <algorithm>
#include <charconv>
#include <sstream>

using Engine::Window::PixelImage;

namespace {

// Packed like the card colour, red in the highest byte and opacity in the lowest.
constexpr std::uint32_t DiscColour = 0xe6b422ff;

} // namespace

Runtime::Result<std::vector<PlaceholderClip>> ReadPlaceholderClips(std::string_view text) {
    std::vector<PlaceholderClip> clips;
    auto read = [&](const std::string& name, std::istream& fields) -> std::optional<std::string> {
        std::string size, colour, frames;
        PlaceholderClip clip;
        clip.name = name;
        if (!(fields >> size >> colour >> frames))
            return "expected: name WxH #rrggbb frames label";
        if (!ParsePlaceholderSize(size, clip.width, clip.height))
            return "the size '" + size + "' is not WxH of 1.." + std::to_string(PlaceholderMaxSide);
        if (!ParsePlaceholderColour(colour, clip.rgba))
            return "the colour '" + colour + "' is not #rrggbb";
        auto [end, error] = std::from_chars(frames.data(), frames.data() + frames.size(), clip.frames);
        // Refuses trailing characters and overflow as well as counts out of range, so
        // DrawClipFrame gets at least one frame from a list.
        if (error != std::errc() || end != frames.data() + frames.size() || clip.frames < 1 ||
            clip.frames > PlaceholderClipMaxFrames)
            return "the frame count '" + frames + "' is not 1.." + std::to_string(PlaceholderClipMaxFrames);
        std::getline(fields >> std::ws, clip.label);
        clips.push_back(std::move(clip));
        return std::nullopt;
    };
    auto walked = ReadPlaceholderLines(text, read);
    if (!walked.Ok())
        return {walked.code(), walked.message()};
    return clips;
}

PixelImage DrawClipFrame(const PlaceholderClip& clip, int index) {
    PlaceholderSpec card{clip.name, clip.width, clip.height, clip.rgba, PlaceholderSpec::Shape::Box, clip.label};
    PixelImage image = DrawPlaceholder(card);
    // The disc rides the lower fifth of the card, its centre from one radius in on the left to one on the right.
    const int radius = std::max(1, clip.height / 10);
    // Runs from 0 on the first frame to exactly 1 on the last. A clip of one frame would divide by
    // zero, so its disc stays at the left.
    const float progress = clip.frames > 1 ? static_cast<float>(index) / static_cast<float>(clip.frames - 1) : 0.0f;
    // For a 200x100 card the radius is 10 and the centre runs from 10 to 190; frame 2 of 5 has
    // progress 0.5 and sits at 100. The centre's height is 85, leaving 5 pixels below the disc.
    const float cx = static_cast<float>(radius) + progress * static_cast<float>(clip.width - 2 * radius);
    const float cy = static_cast<float>(clip.height - radius - clip.height / 20);
    for (int y = 0; y < clip.height; ++y)
        for (int x = 0; x < clip.width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            if (dx * dx + dy * dy > static_cast<float>(radius * radius))
                continue;
            // Overwrites the card, and any label pixels there, without blending.
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(DiscColour >> 24);
            p[1] = static_cast<std::uint8_t>(DiscColour >> 16);
            p[2] = static_cast<std::uint8_t>(DiscColour >> 8);
            p[3] = 255;
        }
    return image;
}
