#pragma once

#include <string>

namespace Data {

// The music player of the loading scene, which the loading window and the global data root hold. The battle
// presentation's MusicManager component implements it.
class IMusicManager {
public:
    virtual ~IMusicManager() = default;
    // Plays the sound model of that id, replacing the current music; an empty id leaves the music playing.
    virtual void Play(const std::string& soundId) = 0;
    // Fades the current music out while a window plays its own (FadeIn), then back (FadeOut). A player without
    // fades keeps the music as it is.
    virtual void FadeIn() {}
    virtual void FadeOut() {}
};

} // namespace Data
