#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/Result.h"
#include "platform/runtime/VoidType.h"
#include "platform/window/PixelImage.h"

#include <filesystem>
#include <span>

namespace Engine::Window {

enum class ImageStatus { Ok, Broken, TooLarge, WriteFailed };

// PNG files to and from pixels, through libpng. Any PNG colour type reads as 8-bit RGBA. Images wider or
// taller than MaxSide are refused before anything is allocated for their pixels, so a small hostile file
// cannot claim gigabytes.
class PngCodec {
public:
    static constexpr int MaxSide = 8192;

    static Runtime::Result<PixelImage, ImageStatus> Decode(std::span<const std::uint8_t> bytes);
    static Runtime::Result<PixelImage, ImageStatus> Read(const std::filesystem::path& file);
    static Runtime::Result<Runtime::Bytes, ImageStatus> Encode(const PixelImage& image);
    // Replaces `file`.
    static Runtime::Result<Runtime::VoidType, ImageStatus> Write(const PixelImage& image,
                                                                 const std::filesystem::path& file);
};

} // namespace Engine::Window
