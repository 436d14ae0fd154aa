/*
 * Reads the list of placeholder sounds and computes their samples. The reader checks length and
 * frequency, and SynthesizeSound relies on those limits to keep its waves below half the sample
 * rate. A sample is made from its time and the shape's formula, clamped, faded by the envelope and
 * scaled to 16 bits; noise also carries state from one sample to the next.
 */
#include "tools/placeholders/PlaceholderSound.h"

#include "tools/placeholders/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// Long enough to be heard, short enough for the content package.
constexpr double MaxSeconds = 30.0;
constexpr double FadeSeconds = 0.02;
constexpr double Amplitude = 0.5 * 32767.0;

double Envelope(double t, double length) {
    // The cap of a quarter of the length keeps the two ramps apart in very short sounds: 0.04
    // seconds fades over 0.01 instead of 0.02.
    const double fade = std::min(FadeSeconds, length / 4.0);
    return std::clamp(std::min(t, length - t) / fade, 0.0, 1.0);
}

} // namespace

Runtime::Result<std::vector<PlaceholderSound>> ReadPlaceholderSounds(std::string_view text) {
    std::vector<PlaceholderSound> sounds;
    auto read = [&](const std::string& name, std::istream& fields) -> std::optional<std::string> {
        std::string shape;
        PlaceholderSound sound;
        sound.name = name;
        // The frequency field is required for noise too, although that shape doesn't use it.
        if (!(fields >> sound.seconds >> shape >> sound.frequency))
            return "expected: name seconds shape hertz";
        // Written as a negated range so that a NaN, which fails both comparisons, is refused; the
        // frequency check does the same.
        if (!(sound.seconds > 0.0 && sound.seconds <= MaxSeconds))
            return "the length must be above 0 and at most 30 seconds";
        // A quarter of the rate leaves room for the chord's fifth at 1.5 times the frequency and
        // the chirp's end at twice it, both below half the rate.
        if (!(sound.frequency >= 0.0 && sound.frequency < PlaceholderSoundRate / 4.0))
            return "the frequency must lie in [0, " + std::to_string(PlaceholderSoundRate / 4) + ") hertz";
        if (shape == "tone")
            sound.shape = PlaceholderSound::Shape::Tone;
        else if (shape == "chord")
            sound.shape = PlaceholderSound::Shape::Chord;
        else if (shape == "chirp")
            sound.shape = PlaceholderSound::Shape::Chirp;
        else if (shape == "noise")
            sound.shape = PlaceholderSound::Shape::Noise;
        else
            return "the shape '" + shape + "' is none of tone, chord, chirp, noise";
        sounds.push_back(std::move(sound));
        return std::nullopt;
    };
    auto walked = ReadPlaceholderLines(text, read);
    if (!walked.Ok())
        return {walked.code(), walked.message()};
    return sounds;
}

std::vector<std::int16_t> SynthesizeSound(const PlaceholderSound& sound) {
    const auto count = static_cast<std::size_t>(std::lround(sound.seconds * PlaceholderSoundRate));
    std::vector<std::int16_t> samples(count);
    const double twoPi = 2.0 * std::numbers::pi;
    // A fixed seed gives the same noise on each run. It must not be zero, since the shifts and
    // xors below would then yield zero forever.
    std::uint32_t noise = 0x2545f491u;
    double filtered = 0.0;
    // The last sample sits at (count - 1) / rate: the fade ends there, so the sound ends on silence.
    const double last = count > 1 ? static_cast<double>(count - 1) / PlaceholderSoundRate : sound.seconds;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / PlaceholderSoundRate;
        double value = 0.0;
        switch (sound.shape) {
        case PlaceholderSound::Shape::Tone:
            value = std::sin(twoPi * sound.frequency * t);
            break;
        case PlaceholderSound::Shape::Chord:
            value = (std::sin(twoPi * sound.frequency * t) + std::sin(twoPi * sound.frequency * 1.25 * t) +
                     std::sin(twoPi * sound.frequency * 1.5 * t)) /
                    3.0;
            break;
        case PlaceholderSound::Shape::Chirp: {
            // Phase of a linear sweep from f to 2f over the length.
            const double rise = sound.frequency / sound.seconds;
            // The factor 0.5 comes from integrating the rising frequency: 440 hertz over 2 seconds
            // rises by 220 per second and ends at 880. Without it the sweep would reach three
            // times the start.
            value = std::sin(twoPi * (sound.frequency * t + 0.5 * rise * t * t));
            break;
        }
        case PlaceholderSound::Shape::Noise:
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            // Maps the 32-bit value to -1..1 and moves 5% of the way towards it, which damps the
            // high frequencies. That also weakens the signal, hence the gain of 4 below and the
            // clamp after the switch.
            filtered += 0.05 * ((static_cast<double>(noise) / 4294967295.0) * 2.0 - 1.0 - filtered);
            value = filtered * 4.0;
            break;
        }
        value = std::clamp(value, -1.0, 1.0) * Envelope(t, last);
        samples[i] = static_cast<std::int16_t>(std::lround(value * Amplitude));
    }
    return samples;
}
