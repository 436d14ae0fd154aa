/*
 * Judges a rendered frame against a stored PNG, pixel by pixel outside the text boxes and by the
 * mean of each channel inside them. MatchesExpected either stores the frame, when the environment
 * asks for it, or reads the expected image and compares. Sizes are compared first, because the
 * later loops use the same coordinates in both images. The mismatch paths go through
 * WriteEvidence, whose return value closes the failure message with the place of the written
 * images.
 */
#include "tests/platform/window/ScreenshotMatch.h"
#include "tests/common/BuildPaths.h"

#include "platform/window/PngCodec.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace Halvo::Testing {

using Engine::Window::PixelImage;
using Engine::Window::PngCodec;

namespace {

// The path leads into the source tree, not the build folder, so an update run changes the images
// kept beside the tests.
std::filesystem::path ExpectedFolder() {
    return std::filesystem::path(BuildPaths::SourceDir) / "tests/platform/window/expected";
}

// An empty list gives false, so without text boxes each pixel is compared on its own.
bool InAnyBox(const std::vector<PixelBox>& boxes, int x, int y) {
    for (const PixelBox& box : boxes)
        if (box.Contains(x, y))
            return true;
    return false;
}

// The expected image is null when it could not be read; then only the actual frame is written. The
// write results are dropped, so evidence that cannot be stored leaves the comparison's own message
// as it is. The returned text names the set of images with a star in place of their endings.
std::string WriteEvidence(const PixelImage& actual, const PixelImage* expected, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "halvo-window";
    std::filesystem::create_directories(folder);
    (void)PngCodec::Write(actual, folder / (name + "-actual.png"));
    if (expected) {
        (void)PngCodec::Write(*expected, folder / (name + "-expected.png"));
        // The diff walks both buffers with one index, which only works when the two images have
        // the same size.
        if (expected->width == actual.width && expected->height == actual.height) {
            PixelImage diff(actual.width, actual.height);
            // Steps of four bytes go from pixel to pixel. Differences are shown fourfold and
            // capped, so 5 becomes 20 and 64 or more becomes 255. Alpha is forced to opaque, so a
            // pixel that differs in alpha alone appears black here.
            for (std::size_t i = 0; i < diff.rgba.size(); i += 4) {
                for (int c = 0; c < 3; ++c)
                    diff.rgba[i + c] = static_cast<std::uint8_t>(
                        std::min(255, 4 * std::abs(int(actual.rgba[i + c]) - int(expected->rgba[i + c]))));
                diff.rgba[i + 3] = 255;
            }
            (void)PngCodec::Write(diff, folder / (name + "-diff.png"));
        }
    }
    return " (see " + (folder / (name + "-*.png")).string() + ")";
}

} // namespace

std::string PixelAt(const PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.at(x, y);
    // A hash sign, eight hex digits and the closing zero make exactly ten characters.
    char text[10];
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", p[0], p[1], p[2], p[3]);
    return text;
}

testing::AssertionResult MatchesExpected(const PixelImage& actual, const std::string& name,
                                         const ScreenshotTolerance& tolerance, const std::filesystem::path& folder) {
    const std::filesystem::path file = (folder.empty() ? ExpectedFolder() : folder) / (name + ".png");
    // Unset, empty or starting with 0 means compare; other values store the frame. The pointer is
    // tested before it is read because getenv gives null for an unset variable.
    if (const char* update = std::getenv("HALVO_UPDATE_SCREENSHOTS"); update && *update && *update != '0') {
        auto written = PngCodec::Write(actual, file);
        if (!written.Ok())
            return testing::AssertionFailure() << written.message();
        return testing::AssertionSuccess() << "stored " << file.string();
    }
    auto expected = PngCodec::Read(file);
    if (!expected.Ok())
        return testing::AssertionFailure() << expected.message() << "; store it with HALVO_UPDATE_SCREENSHOTS=1"
                                           << WriteEvidence(actual, nullptr, name);
    const PixelImage& want = expected.value();
    if (want.width != actual.width || want.height != actual.height)
        return testing::AssertionFailure()
               << name << ": the frame is " << actual.width << " x " << actual.height << ", expected " << want.width
               << " x " << want.height << WriteEvidence(actual, &want, name);

    int wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y)
        for (int x = 0; x < actual.width; ++x) {
            if (InAnyBox(tolerance.textBoxes, x, y))
                continue;
            const std::uint8_t* a = actual.at(x, y);
            const std::uint8_t* e = want.at(x, y);
            for (int c = 0; c < 4; ++c)
                if (std::abs(int(a[c]) - int(e[c])) > tolerance.channel) {
                    // A pixel counts once however many of its channels are off, since the break
                    // leaves the channel loop at the first one. A difference equal to the
                    // tolerance still passes: by default 4 is accepted and 5 is not.
                    if (wrong++ == 0) {
                        firstX = x;
                        firstY = y;
                    }
                    break;
                }
        }
    if (wrong > 0)
        return testing::AssertionFailure()
               << name << ": " << wrong << " pixels differ, the first at (" << firstX << ", " << firstY
               << "): " << PixelAt(actual, firstX, firstY) << " instead of " << PixelAt(want, firstX, firstY)
               << WriteEvidence(actual, &want, name);

    // Means let small shifts at glyph edges cancel out while missing or extra ink still shows. For
    // a 120 x 20 box a mean difference of 6 is a sum of 14400, about 56 pixels going from black to
    // white. The loops do not clip, so a box has to lie inside the frame.
    for (const PixelBox& box : tolerance.textBoxes) {
        double sumA[4] = {}, sumE[4] = {};
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x)
                for (int c = 0; c < 4; ++c) {
                    sumA[c] += actual.at(x, y)[c];
                    sumE[c] += want.at(x, y)[c];
                }
        const double count = static_cast<double>(box.width) * box.height;
        for (int c = 0; c < 4; ++c)
            if (std::fabs(sumA[c] - sumE[c]) / count > tolerance.textMean)
                return testing::AssertionFailure()
                       << name << ": the text at (" << box.x << ", " << box.y << ") " << box.width << " x "
                       << box.height << " differs in channel " << c << ": mean " << sumA[c] / count << " instead of "
                       << sumE[c] / count << WriteEvidence(actual, &want, name);
    }
    return testing::AssertionSuccess();
}

} // namespace Halvo::Testing
