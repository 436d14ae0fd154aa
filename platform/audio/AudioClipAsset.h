#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine::Audio {

// A sound stored in a content package ("<path>.asset.json" of type "AudioClip"), named after the asset:
//
// {"length": 1.5, "channels": 2, "frequency": 44100, "file": "Sounds/Hit"}
//
// "file" names the sound file the audio output plays: a content file of that name ("Sounds/Hit.wav", found as
// text assets are), else "<name>.wav" in the fallback folder (the placeholder sounds made at build time). Without
// it, or when neither has it (logged once), the clip plays silently for its length.
class AudioClipAsset : public Engine::DataAsset {
public:
    // Built on first use and shared by every source of it; null when the values make no clip (at least one
    // sample, channel and hertz).
    const std::shared_ptr<AudioClip>& clip();

    // Where sound files the content lacks are looked for; empty (the default) for nowhere.
    static void SetFallbackFolder(std::filesystem::path folder);
    static const std::filesystem::path& fallbackFolder();

    HALVO_FIELDS(AudioClipAsset, HALVO_FIELD(_length, "length"), HALVO_FIELD(_channels, "channels"),
                 HALVO_FIELD(_frequency, "frequency"), HALVO_FIELD(_file, "file"))

private:
    void LoadFile(AudioClip& clip) const;

    double _length = 1.0; // seconds
    int _channels = 1;
    int _frequency = 44100;
    std::string _file;
    std::shared_ptr<AudioClip> _clip;
};

} // namespace Engine::Audio
