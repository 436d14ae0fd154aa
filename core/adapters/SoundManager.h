#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>

namespace Sound {

// A sound description as callers pass it on. The sound subsystem owns the rest of it (clips, volume, distances).
struct SoundModel {
    // Whether callers play it looping.
    bool Loop = false;

    HALVO_FIELDS(SoundModel, HALVO_FIELD(Loop, "Loop"))
};

// A description authored inline in a settings asset: null for none, else its fields.
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const SoundModel>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const SoundModel>& value);

// The scene's sound manager, implemented by the sound subsystem's manager component. Callers test Instance()
// for none before every use.
class SoundManager {
public:
    virtual ~SoundManager() = default;

    // The manager the current scene created, or none.
    static SoundManager* Instance() { return Slot().Get(); }

    // Plays the description at the world position on a pooled source and returns it; none when the description is
    // missing or has no clips, or when the pool is full. A non-looping sound returns its source by itself.
    virtual Engine::Audio::AudioSource* PlaySound(Engine::Vector3 pos, const SoundModel* soundModel, bool looped) = 0;
    // Stops a captured pooled source and gives it back; none, a foreign or an already free source is ignored.
    virtual void Release(Engine::Audio::AudioSource* audioSource) = 0;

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
