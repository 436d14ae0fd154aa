#pragma once

#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

namespace Engine::Audio {

// A sound as the headless mixer knows it: a name, a sample count and a rate. Shared through std::shared_ptr.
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

private:
    std::string _name;
    int _samples;
    int _channels;
    int _frequency;
};

// File form of clip fields in HALVO_FIELDS: null, or a reference to an AudioClip asset (see AudioClipAsset.h) written
// as other asset references are, {"asset": "sounds/Hit"}. One that can't be found is logged and read as no clip.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<AudioClip>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<AudioClip>& value);

} // namespace Engine::Audio
