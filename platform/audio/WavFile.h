#pragma once

#include "platform/runtime/Bytes.h"

#include <cstdint>
#include <vector>

namespace Engine::Audio {

// The RIFF WAVE form of 16-bit PCM: what the build's placeholder sounds are written as and the audio output
// decodes. `samples` interleaves the channels. Throws unless channels and frequency are positive and the samples
// fill whole frames.
Runtime::Bytes EncodeWav(const std::vector<std::int16_t>& samples, int channels, int frequency);

} // namespace Engine::Audio
