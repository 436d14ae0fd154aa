#pragma once

#include "platform/runtime/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One placeholder sound: a short synthetic wave, faded in and out so that it loops and ends without a click.
struct PlaceholderSound {
    // tone: a sine; chord: the tone with its major third and fifth; chirp: a sine sweeping up an octave; noise:
    // soft filtered noise (the frequency is ignored).
    enum class Shape { Tone, Chord, Chirp, Noise };

    std::string name;
    double seconds = 0.0;
    Shape shape = Shape::Tone;
    double frequency = 0.0;
};

// The sample rate placeholder sounds are written at (mono, 16 bits).
constexpr int PlaceholderSoundRate = 22050;

// The lines of a list ("name seconds shape hertz", '#' comments and blank lines skipped); a bad line fails naming its
// number.
Runtime::Result<std::vector<PlaceholderSound>> ReadPlaceholderSounds(std::string_view text);

// The samples of the sound, seconds × PlaceholderSoundRate of them, none beyond ±0.5 of full scale.
std::vector<std::int16_t> SynthesizeSound(const PlaceholderSound& sound);
