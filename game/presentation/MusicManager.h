#pragma once

#include "core/adapters/SoundModel.h"
#include "data/global/IMusicManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include <string>

namespace Sound {

// The music player that lives with the global data root: one looping track at a time, each a SoundModel asset of
// the default content package loaded by name. It takes one source from the sound player at its first track and
// keeps it for its whole life; a new track stops the old one first (no cross-fade).
class MusicManager final : public Engine::Component, public Data::IMusicManager {
public:
    // Switches to the model named `soundId`: an empty id keeps the current track; an id that does not load as a
    // model with clips stops the music.
    void Play(const std::string& soundId) override;
    // Fades the music to silence over _fadeTime of game time, remembering its volume; FadeOut fades back to that
    // volume. Before the first track there is no music to fade: both do nothing.
    void FadeIn() override;
    void FadeOut() override;

    Engine::Audio::AudioSource* audioSource() const { return _audioSource.Get(); }

    HALVO_FIELDS(MusicManager, HALVO_FIELD(_fadeTime, "_fadeTime"))

protected:
    void OnDestroy() override;

private:
    Engine::Routine StartPlay(std::string soundId);
    void FadeTo(float volume);

    float _fadeTime = 0.3f;
    Engine::ObjectRef<Engine::AssetBundle> _defaultAssetBundle;
    Engine::ObjectRef<Engine::Audio::AudioSource> _audioSource;
    float _lastVolume = 1.0f;
    Engine::Tween::Handle _fade;
};

} // namespace Sound
