#pragma once

#include "game/presentation/EnvironmentSoundModel.h"
#include "game/shared/IEnvironmentSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

#include <string>
#include <vector>

namespace Sound {

// A level's ambience player: the model's bed looping at the player's position, and for each of its one-shot kinds
// a routine that waits a random time of game time (so it stops while the game is paused) and plays it once.
// Destroyed, it gives back every source it holds (no finish actions run).
class EnvironmentSoundManager final : public Engine::Component, public IEnvironmentSoundManager {
public:
    // Loads the EnvironmentSoundModel of that name from the default content package and starts it; nothing when
    // the package or the model is missing.
    void PlayEnvirementSoundModel(const std::string& envSoundModelName) override;
    // Starts a model given directly.
    void Play(const EnvironmentSoundModel& model);

    Engine::Audio::AudioSource* ambient() const { return _ambient.Get(); }
    // The one-shots started that have not ended yet.
    const std::vector<Engine::ObjectRef<Engine::Audio::AudioSource>>& audioSources() const { return _audioSources; }

protected:
    void OnDestroy() override;

private:
    Engine::Routine PlayOneShots(EnvironmentSoundInfo info);

    Engine::ObjectRef<Engine::Audio::AudioSource> _ambient;
    std::vector<Engine::ObjectRef<Engine::Audio::AudioSource>> _audioSources;
};

} // namespace Sound
