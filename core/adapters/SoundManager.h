#pragma once

#include "core/adapters/SoundModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"

namespace Sound {

// The process-wide sound player as the layers below the battle presentation call it; its pooled player component
// (game/presentation) implements it. Callers test Instance() for none before every use.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    // The manager the current scene created, or none.
    static SoundManager* Instance() { return Slot().Get(); }

    // Plays the description at the world position on a pooled source and returns it; none when the description is
    // missing or has no clips, or when the pool is full. A non-looping sound returns its source by itself.
    virtual Engine::Audio::AudioSource* PlaySound(Engine::Vector3 pos, const SoundModel* soundModel, bool looped) = 0;
    // A one-shot whose source no one keeps.
    void PlaySound(Engine::Vector3 pos, const SoundModel* soundModel) { PlaySound(pos, soundModel, false); }
    // Stops a captured pooled source and gives it back; none, a foreign or an already free source is ignored.
    virtual void Release(Engine::Audio::AudioSource* audioSource) = 0;
    // Forgets the pooled sources; a player without a pool has nothing to forget.
    virtual void Clear() {}

protected:
    // For the implementing component, when it is created. It must be an engine object: the slot holds it weakly.
    static void SetInstance(SoundManager* manager) { Slot() = manager; }

private:
    static Engine::ObjectRef<SoundManager>& Slot() {
        static Engine::ObjectRef<SoundManager> instance;
        return instance;
    }
};

} // namespace Sound
