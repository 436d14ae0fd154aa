/*
 * Keeps one volume and one pause flag for the whole process, so they outlive every listener and
 * hold until set again.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

namespace Engine::Audio {

namespace {
float gVolume = 1.0f;
bool gPaused = false;
} // namespace

float AudioListener::volume() {
    return gVolume;
}

void AudioListener::SetVolume(float volume) {
    gVolume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioListener::pause() {
    return gPaused;
}

void AudioListener::SetPause(bool paused) {
    gPaused = paused;
}

} // namespace Engine::Audio
