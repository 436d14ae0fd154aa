#pragma once

#include "platform/runtime/Bytes.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Audio {

// A sound as the headless mixer knows it: a name, a sample count and a rate, and for the audio output the sound
// file it plays (WAV or another format SDL2_mixer decodes), when there is one. Shared through std::shared_ptr.
class AudioClip {
public:
    // Throws unless samples, channels and frequency are positive.
    AudioClip(std::string name, int samples, int channels, int frequency);
    // A clip of that length at `frequency`, rounded to whole samples.
    static AudioClip WithLength(std::string name, double lengthSeconds, int frequency = 44100);

    const std::string& name() const { return _name; }
    // Seconds: samples / frequency.
    double length() const { return static_cast<double>(_samples) / _frequency; }
    int samples() const { return _samples; }
    int channels() const { return _channels; }
    int frequency() const { return _frequency; }

    // The encoded sound file; empty for a clip that only counts time (it plays silently).
    const Runtime::Bytes& data() const { return _data; }
    void SetData(Runtime::Bytes data);
    // Whatever the audio output decoded from data() (its own type); dropped when the data change or the clip goes.
    const std::shared_ptr<void>& decoded() const { return _decoded; }
    void SetDecoded(std::shared_ptr<void> decoded) const { _decoded = std::move(decoded); }

private:
    std::string _name;
    int _samples;
    int _channels;
    int _frequency;
    Runtime::Bytes _data;
    mutable std::shared_ptr<void> _decoded;
};

// File form of clip fields in HALVO_FIELDS: null, or a reference to an AudioClip asset (see AudioClipAsset.h) written
// as other asset references are, {"asset": "sounds/Hit"}. One that can't be found is logged and read as no clip.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<AudioClip>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<AudioClip>& value);

} // namespace Engine::Audio
