/*
 * Round-trips generated images through the PNG codec and feeds it damaged byte strings, checking
 * the pixels, the status code and the presence of a message. The damaged PNGs are derived from one
 * valid encoding: Gradient makes the pixels, Encoded turns them into bytes, and WithWidth forges
 * the header. No stored sample files are needed.
 */
#include "platform/window/PngCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

using Engine::Window::ImageStatus;
using Engine::Window::PixelImage;
using Engine::Window::PngCodec;

namespace {

// Red, green and alpha vary with the position, so a mixed-up row, column or channel shows in a
// comparison. The factors stay inside a byte for the sizes used here: at 6 x 4 red ends at 200,
// green at 180 and alpha at 205.
PixelImage Gradient(int width, int height) {
    PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.at(x, y);
            p[0] = static_cast<std::uint8_t>(x * 40);
            p[1] = static_cast<std::uint8_t>(y * 60);
            p[2] = 200;
            p[3] = static_cast<std::uint8_t>(255 - x * 10);
        }
    return image;
}

Runtime::Bytes Encoded(const PixelImage& image) {
    auto bytes = PngCodec::Encode(image);
    EXPECT_TRUE(bytes.Ok()) << bytes.message();
    return bytes.value();
}

// The same PNG claiming another width, its header checksum made right again so only the size is wrong.
Runtime::Bytes WithWidth(Runtime::Bytes png, std::uint32_t width) {
    // Signature (8), IHDR length (4) and type (4), then the width.
    for (int i = 0; i < 4; ++i)
        png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    // A PNG chunk checksum covers the type and the data but not the length: 4 + 13 = 17 bytes from
    // offset 12, which puts the stored checksum at 12 + 17 = 29, high byte first.
    const uLong crc = crc32(0, png.data() + 12, 17);
    for (int i = 0; i < 4; ++i)
        png[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    return png;
}

TEST(PngCodecTest, EncodedImagesDecodeToTheSamePixels) {
    const PixelImage image = Gradient(5, 3);
    auto decoded = PngCodec::Decode(Encoded(image));
    ASSERT_TRUE(decoded.Ok()) << decoded.message();
    EXPECT_EQ(decoded.value().width, 5);
    EXPECT_EQ(decoded.value().height, 3);
    EXPECT_EQ(decoded.value().rgba, image.rgba);
}

TEST(PngCodecTest, BrokenFilesFailWithTheirReasonInsteadOfReadingPastTheBytes) {
    const Runtime::Bytes good = Encoded(Gradient(6, 4));
    struct Case {
        const char* what;
        Runtime::Bytes bytes;
        ImageStatus status;
    };
    // The closing chunk of a PNG takes 12 bytes, so cutting 20 also takes 8 bytes from what
    // precedes it. Width 7 is a plausible size, so that case can only fail once the pixel data,
    // made for rows of 6, turns out not to fit.
    const std::vector<Case> cases = {
        {"empty", {}, ImageStatus::Broken},
        {"not a PNG", Runtime::Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}, ImageStatus::Broken},
        {"signature only", Runtime::Bytes(good.begin(), good.begin() + 8), ImageStatus::Broken},
        {"cut in the pixel data", Runtime::Bytes(good.begin(), good.end() - 20), ImageStatus::Broken},
        {"header claims a huge width", WithWidth(good, 100000), ImageStatus::TooLarge},
        {"header claims another width than the data holds", WithWidth(good, 7), ImageStatus::Broken},
    };
    for (const Case& c : cases) {
        auto decoded = PngCodec::Decode(c.bytes);
        EXPECT_FALSE(decoded.Ok()) << c.what;
        EXPECT_EQ(decoded.code(), c.status) << c.what << ": " << decoded.message();
        EXPECT_FALSE(decoded.message().empty()) << c.what;
    }
}

TEST(PngCodecTest, ReadingAMissingFileNamesIt) {
    auto read = PngCodec::Read("/nonexistent/halvo/x.png");
    EXPECT_EQ(read.code(), ImageStatus::Broken);
    EXPECT_NE(read.message().find("/nonexistent/halvo/x.png"), std::string::npos) << read.message();
}

} // namespace
