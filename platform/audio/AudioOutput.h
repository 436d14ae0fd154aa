#pragma once

#include "platform/engine/Signal.h"
#include "platform/runtime/Result.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Audio {

enum class AudioOutputStatus { Ok, NoDevice };

// What the player hears: the audio sources' state played through SDL2_mixer on the default audio device. Without
// one the sources stay silent state, as in tests.
//
// After each frame's late pass it brings the device in line with every source: a clip that Play started (again)
// starts a voice, each PlayOneShot one more; Stop ends them; a paused source, every source while the listener is
// paused (unless it ignores that) and all of them while the application has no focus are paused on the device.
// Each voice plays at the source's volume times the gain of its mixer group and the groups above it times the
// listener's volume (0 when muted). Clips without a sound file, or whose file does not decode (logged once per
// clip), play nothing. Placement, distances and pitch are not rendered.
//
// One at a time, frame thread only.
class AudioOutput {
public:
    // Opens the device at 44.1 kHz, 16-bit stereo; NoDevice with SDL's reason when there is none (SDL's
    // environment chooses the driver: SDL_AUDIODRIVER=disk writes the mix to SDL_DISKAUDIOFILE).
    static Runtime::Result<std::unique_ptr<AudioOutput>, AudioOutputStatus> Open();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Syncs after each frame's late pass until this output goes (PlayerLoop::Reset drops the hook).
    void AttachToPlayerLoop();
    // One pass of bringing the device in line with the sources.
    void Sync();
    // Voices playing on the device now, paused ones not counted.
    int playingVoices() const;

private:
    struct Voice {
        int clipChannel = -1;
        std::uint64_t playCount = 0;
        std::uint64_t oneShotCount = 0;
        struct Shot {
            int channel;
            float scale;
        };
        std::vector<Shot> oneShots;
    };

    AudioOutput() = default;
    // `chunk` is SDL2_mixer's decoded clip.
    int Start(void* chunk, bool loop, int id);
    bool Owns(int channel, int id) const;
    void Halt(int channel, int id);

    std::unordered_map<int, Voice> _voices; // by the source's instance id
    std::vector<int> _owners;               // by channel: the instance id of the source playing there
    std::unordered_set<int> _seen;
    Engine::Subscription _frameHook;
};

} // namespace Engine::Audio
