#pragma once

#include "core/adapters/SoundManager.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Utils {

// Actions registered under one animation event name, run together in registration order.
struct AnimationEvent {
    AnimationEvent(std::string id, Runtime::Delegate<void()> action)
        : ID(std::move(id))
        , Action{std::move(action)} {}

    std::string ID;
    std::vector<Runtime::Delegate<void()>> Action;
};

// Dispatches named animation events to actions registered by game code, and plays and stops configured sounds for
// the animation. Animation clips reach it through the events "ProcessEvent" (text), "PlaySound" (integer) and
// "StopAllSounds". Registrations stay until their owners remove them.
class AnimationEventProcessor final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    AnimationEventProcessor();

    void SetSoundModels(std::vector<std::shared_ptr<const Sound::SoundModel>> soundModels);

    // Runs the actions registered under the name; nothing for an unknown name.
    void ProcessEvent(const std::string& param);
    void AddEvent(const std::string& id, const Runtime::Delegate<void()>& action);
    // Removes the most recent equal registration; the name goes with its last action.
    void RemoveEvent(const std::string& id, const Runtime::Delegate<void()>& action);
    // Plays the sound description at the index at the world origin (looping as the description says) through the
    // sound manager; nothing for an index out of range or without a manager.
    void PlaySound(int index);
    // Gives every source PlaySound started back to the sound manager.
    void StopAllSounds();

    // The registrations and started sources are run-time state, never written.
    HALVO_FIELDS(AnimationEventProcessor, HALVO_FIELD(_soundModels, "_soundModels"))

private:
    AnimationEvent* Find(const std::string& id);

    std::vector<std::shared_ptr<const Sound::SoundModel>> _soundModels;
    std::vector<AnimationEvent> _animEvents;
    std::vector<Engine::ObjectRef<Engine::Audio::AudioSource>> _audioSources;
};

} // namespace Utils
