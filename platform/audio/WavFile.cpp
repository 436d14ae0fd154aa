/*
 * Builds the whole file in memory: a 44-byte header, then the samples, with each number written
 * low byte first whatever the host's byte order.
 */
#include "platform/audio/WavFile.h"

#include <stdexcept>

namespace Engine::Audio {

namespace {
// 0x01020304 goes out as 04 03 02 01.
void Put32(Runtime::Bytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}
void Put16(Runtime::Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
// Takes exactly four characters plus the terminator, which is not written; a literal of another
// length does not compile.
void PutTag(Runtime::Bytes& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}
} // namespace

Runtime::Bytes EncodeWav(const std::vector<std::int16_t>& samples, int channels, int frequency) {
    // The channel test comes first, so the remainder never divides by zero.
    if (channels <= 0 || frequency <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("EncodeWav: needs positive channels and frequency and samples in whole frames");
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    Runtime::Bytes out;
    out.reserve(44 + dataSize);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    Put32(out, 36 + dataSize);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(frequency));
    // Bytes per second, then bytes per frame: stereo at 44100 gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(frequency * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataSize);
    for (std::int16_t sample : samples)
        Put16(out, static_cast<std::uint16_t>(sample));
    return out;
}

} // namespace Engine::Audio
