/*
 * Converts between PNG bytes and tightly packed RGBA pixels, with Read and Write adding file
 * access around Decode and Encode. Bad input and failed I/O come back as a status with a message,
 * while an image whose size and buffer disagree is a caller's mistake and throws. Each libpng
 * image sits in a guard, so an early return still releases libpng's state.
 */
#include "platform/window/PngCodec.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace Engine::Window {

namespace {

using Runtime::Bytes;
using Runtime::Result;

// libpng's simplified API keeps its state in an opaque pointer; freeing it twice or when empty is harmless.
struct ImageGuard {
    png_image image{};
    // libpng refuses an image whose version is not set, and expects the other fields to start at
    // zero.
    ImageGuard() { image.version = PNG_IMAGE_VERSION; }
    ~ImageGuard() { png_image_free(&image); }
};

// Copies the message out, so it outlives the guard that owns the image.
std::string Reason(const png_image& image) {
    return image.message[0] ? std::string(image.message) : std::string("not a readable PNG");
}

} // namespace

Result<PixelImage, ImageStatus> PngCodec::Decode(std::span<const std::uint8_t> bytes) {
    // The length is tested first because the signature compare reads 8 bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0)
        return {ImageStatus::Broken, "not a PNG (bad signature)"};
    ImageGuard guard;
    if (!png_image_begin_read_from_memory(&guard.image, bytes.data(), bytes.size()))
        return {ImageStatus::Broken, Reason(guard.image)};
    if (guard.image.width == 0 || guard.image.height == 0)
        return {ImageStatus::Broken, "the PNG has no pixels"};
    if (guard.image.width > MaxSide || guard.image.height > MaxSide)
        return {ImageStatus::TooLarge, "the PNG is " + std::to_string(guard.image.width) + " x " +
                                           std::to_string(guard.image.height) + ", above the limit of " +
                                           std::to_string(MaxSide) + " per side"};
    // Set between the two read calls: the header is known by now, and both the size check below
    // and the conversion in the final read depend on this format.
    guard.image.format = PNG_FORMAT_RGBA;
    PixelImage pixels(static_cast<int>(guard.image.width), static_cast<int>(guard.image.height));
    // The final read gets no buffer length, so the buffer must match what libpng will fill: 3 x 2
    // pixels need 24 bytes.
    if (pixels.rgba.size() != PNG_IMAGE_SIZE(guard.image))
        return {ImageStatus::Broken, "unexpected PNG row layout"};
    if (!png_image_finish_read(&guard.image, nullptr, pixels.rgba.data(), 0, nullptr))
        return {ImageStatus::Broken, Reason(guard.image)};
    return pixels;
}

Result<PixelImage, ImageStatus> PngCodec::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return {ImageStatus::Broken, file.string() + ": cannot be opened"};
    // An empty file gives no bytes, which Decode reports as a bad signature.
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = Decode(bytes);
    if (!decoded.Ok())
        return {decoded.code(), file.string() + ": " + decoded.message()};
    return decoded;
}

Result<Bytes, ImageStatus> PngCodec::Encode(const PixelImage& image) {
    if (image.empty() || image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
        throw std::invalid_argument("PngCodec::Encode: the image needs a positive size and width*height*4 bytes");
    ImageGuard guard;
    guard.image.width = static_cast<png_uint_32>(image.width);
    guard.image.height = static_cast<png_uint_32>(image.height);
    guard.image.format = PNG_FORMAT_RGBA;
    // The first call has no buffer and only reports the size needed; the second one writes into a
    // buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&guard.image, nullptr, &size, 0, image.rgba.data(), 0, nullptr))
        return {ImageStatus::WriteFailed, Reason(guard.image)};
    Bytes bytes(size);
    if (!png_image_write_to_memory(&guard.image, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr))
        return {ImageStatus::WriteFailed, Reason(guard.image)};
    bytes.resize(size);
    return bytes;
}

Result<Runtime::VoidType, ImageStatus> PngCodec::Write(const PixelImage& image, const std::filesystem::path& file) {
    // Encoding comes before the file is opened, so a failure here leaves an existing file as it
    // was.
    auto encoded = Encode(image);
    if (!encoded.Ok())
        return {encoded.code(), file.string() + ": " + encoded.message()};
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.value().data()),
              static_cast<std::streamsize>(encoded.value().size()));
    // Closing flushes the buffered bytes, so the one check after it covers opening, writing and
    // flushing.
    out.close();
    if (!out)
        return {ImageStatus::WriteFailed, file.string() + ": cannot be written"};
    return Runtime::VoidType{};
}

} // namespace Engine::Window
