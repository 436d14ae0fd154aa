/*
 * Turns placeholder lists into specs and paints the specs as images. ReadPlaceholderLines is the
 * shared walker: it hands the fields of a line to a reader callback, then checks the name, and
 * stops at the first complaint; ReadPlaceholderList supplies the callback that builds the specs.
 * DrawPlaceholder tests the pixels against the shape, fills those inside and lays the label over
 * the result. Drawing a label starts SDL_ttf on demand and leaves it running, so shutting it down
 * is up to the caller.
 */
#include "tools/placeholders/PlaceholderArt.h"

#include "platform/runtime/Log.h"
#include "platform/window/SdlHandles.h"
#include "platform/window/TextPainter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

using Engine::Window::PixelImage;

// Splits at the first 'x', so "64x32" gives 64 and 32, while "64x32x2" fails because "32x2" is not
// a whole number. The outputs may already be changed when this returns false: "64x0" leaves width
// at 64.
bool ParsePlaceholderSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos)
        return false;
    auto number = [](std::string_view part, int& out) {
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        // Comparing `end` with the end of the part refuses trailing characters such as "64px"; a
        // number too large for int comes back as an error.
        return error == std::errc() && end == part.data() + part.size() && out > 0 && out <= PlaceholderMaxSide;
    };
    return number(std::string_view(text).substr(0, x), width) && number(std::string_view(text).substr(x + 1), height);
}

bool ParsePlaceholderColour(const std::string& text, std::uint32_t& rgba) {
    if (text.size() != 7 || text[0] != '#')
        return false;
    std::uint32_t rgb = 0;
    auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    // The colour moves up one byte and full opacity fills the lowest: "#102030" becomes
    // 0x102030ff. A failed parse returns earlier and leaves rgba untouched.
    rgba = rgb << 8 | 0xff;
    return true;
}

namespace {

bool Inside(const PlaceholderSpec& spec, int x, int y) {
    // Distances from the centre as fractions of the half sizes, at the pixel's centre.
    const float dx = std::fabs((static_cast<float>(x) + 0.5f) / static_cast<float>(spec.width) * 2.0f - 1.0f);
    const float dy = std::fabs((static_cast<float>(y) + 0.5f) / static_cast<float>(spec.height) * 2.0f - 1.0f);
    switch (spec.shape) {
    case PlaceholderSpec::Shape::Circle:
        return dx * dx + dy * dy <= 1.0f;
    case PlaceholderSpec::Shape::Diamond:
        return dx + dy <= 1.0f;
    default:
        return true;
    }
}

// The label in white or black, whichever stands out on the colour, as large as fits a sixth of the height
// and the width.
void DrawLabel(PixelImage& image, const PlaceholderSpec& spec) {
    if (spec.label.empty())
        return;
    // Started here at the first label, so a list without labels never needs SDL_ttf. A failure
    // costs the image its label, not the image.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Runtime::Log::Error(std::string("placeholders: SDL_ttf cannot start: ") + TTF_GetError());
        return;
    }
    // Weighted brightness on a 0..255 scale: pure green gives about 150 and gets black ink, pure
    // red about 76 and gets white.
    const float luminance = 0.299f * float(spec.rgba >> 24) + 0.587f * float((spec.rgba >> 16) & 0xff) +
                            0.114f * float((spec.rgba >> 8) & 0xff);
    const SDL_Color ink = luminance > 140.0f ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
    // A height of 100 starts at size 16; the clamp makes the start 8 for low images and 24 for
    // tall ones. The size then drops by one until the text fits the width.
    for (int size = std::clamp(spec.height / 6, 8, 24); size >= 6; --size) {
        Engine::Window::FontHandle font(TTF_OpenFont(Engine::Window::TextPainter::FontPath, size));
        if (!font) {
            Runtime::Log::Error(std::string("placeholders: no font for the labels (") + TTF_GetError() + ")");
            return;
        }
        Engine::Window::SurfaceHandle rendered(TTF_RenderUTF8_Blended(font.get(), spec.label.c_str(), ink));
        if (!rendered)
            return;
        // Leaves four pixels of width free in total. Size 6 is taken even when it is too wide, and
        // the bounds check below cuts off what sticks out.
        if (rendered->w > spec.width - 4 && size > 6)
            continue;
        // The blend below reads red, green, blue and alpha as consecutive bytes, which this format
        // guarantees whatever the renderer produced.
        Engine::Window::SurfaceHandle text(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!text)
            return;
        // Both can be negative when the text is larger than the image.
        const int left = (spec.width - text->w) / 2, top = (spec.height - text->h) / 2;
        for (int y = 0; y < text->h; ++y)
            for (int x = 0; x < text->w; ++x) {
                const int px = left + x, py = top + y;
                if (px < 0 || py < 0 || px >= image.width || py >= image.height)
                    continue;
                const auto* src = static_cast<const std::uint8_t*>(text->pixels) + y * text->pitch + x * 4;
                std::uint8_t* dst = image.at(px, py);
                const float a = src[3] / 255.0f;
                // Mixes by the glyph's alpha: white ink at alpha 128 over a channel of 100 gives
                // 178, which smooths the letter edges.
                for (int c = 0; c < 3; ++c)
                    dst[c] = static_cast<std::uint8_t>(std::lround(src[c] * a + dst[c] * (1.0f - a)));
                // Taking the larger alpha keeps the shape opaque under soft glyph edges and lets
                // the label show where it runs past a circle or diamond.
                dst[3] = static_cast<std::uint8_t>(std::max<int>(dst[3], src[3]));
            }
        return;
    }
}

} // namespace

// Blank and comment lines still count towards the number, so a message points at the real line of
// the list. The callback runs before the name check and may already have stored an entry for a
// refused name; the readers therefore drop their whole vector on failure.
Runtime::Result<bool> ReadPlaceholderLines(std::string_view text, const PlaceholderLineReader& read) {
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        std::string name;
        if (!(fields >> name) || name[0] == '#')
            continue;
        std::optional<std::string> why = read(name, fields);
        // Looks for ".." anywhere in the name, so "a..b" is refused as well as "../a". Subfolders
        // such as "ui/button" pass.
        if (!why && (name.find("..") != std::string::npos || name.front() == '/'))
            why = "the name must stay inside the output folder";
        if (why)
            return {Runtime::Failure::Failed, "line " + std::to_string(number) + " (" + name + "): " + *why};
    }
    return true;
}

Runtime::Result<std::vector<PlaceholderSpec>> ReadPlaceholderList(std::string_view text) {
    std::vector<PlaceholderSpec> specs;
    auto read = [&](const std::string& name, std::istream& fields) -> std::optional<std::string> {
        std::string size, colour, shape;
        PlaceholderSpec spec;
        spec.name = name;
        if (!(fields >> size >> colour >> shape))
            return "expected: name WxH #rrggbb shape label";
        if (!ParsePlaceholderSize(size, spec.width, spec.height))
            return "the size '" + size + "' is not WxH of 1.." + std::to_string(PlaceholderMaxSide);
        if (!ParsePlaceholderColour(colour, spec.rgba))
            return "the colour '" + colour + "' is not #rrggbb";
        if (shape == "box")
            spec.shape = PlaceholderSpec::Shape::Box;
        else if (shape == "circle")
            spec.shape = PlaceholderSpec::Shape::Circle;
        else if (shape == "diamond")
            spec.shape = PlaceholderSpec::Shape::Diamond;
        else
            return "the shape '" + shape + "' is none of box, circle, diamond";
        // The label is the rest of the line, inner spaces included. With nothing left to read it
        // stays empty, which is valid and draws no text.
        std::getline(fields >> std::ws, spec.label);
        specs.push_back(std::move(spec));
        return std::nullopt;
    };
    auto walked = ReadPlaceholderLines(text, read);
    if (!walked.Ok())
        return {walked.code(), walked.message()};
    return specs;
}

PixelImage DrawPlaceholder(const PlaceholderSpec& spec) {
    PixelImage image(spec.width, spec.height);
    for (int y = 0; y < spec.height; ++y)
        for (int x = 0; x < spec.width; ++x) {
            // Pixels outside the shape keep what the image was constructed with.
            if (!Inside(spec, x, y))
                continue;
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(spec.rgba >> 24);
            p[1] = static_cast<std::uint8_t>(spec.rgba >> 16);
            p[2] = static_cast<std::uint8_t>(spec.rgba >> 8);
            p[3] = 255;
        }
    // Must follow the fill, which would otherwise paint over the text.
    DrawLabel(image, spec);
    return image;
}
