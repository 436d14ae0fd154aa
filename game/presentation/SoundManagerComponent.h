#pragma once

#include "core/adapters/SoundManager.h"
#include "core/adapters/SoundModel.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioMixerAsset.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <memory>
#include <vector>

namespace Sound {

// A playing one-shot's pooled source and its end-of-clip routine.
struct SoundRoutineStopper {
    SoundRoutineStopper(Engine::ObjectRef<Engine::Audio::AudioSource> source, Engine::Coroutine routine)
        : Source(std::move(source))
        , Routine(std::move(routine)) {}

    Engine::ObjectRef<Engine::Audio::AudioSource> Source;
    Engine::Coroutine Routine;
};

// The process-wide sound player (file type "SoundManager"; the layers below reach it as Sound::SoundManager). It
// owns a pool of at most _maxAudioSourcesCount sources cloned from one template, hands a free one to each request
// (the last released first), sends it to the mixer group named after the sound's kind and takes it back when its
// clip has ended on real time or its holder releases it. A request while every source is handed out plays nothing;
// no playing source is taken away. Free sources are stopped and sit under the player's object.
class SoundManagerComponent final : public Engine::Component, public SoundManager {
public:
    using FinishAction = std::function<void(Engine::Audio::AudioSource*)>;

    // The live player, or none.
    static SoundManagerComponent* Instance() { return Slot().Get(); }

    // A one-shot at the world position.
    void PlaySound(Engine::Vector3 pos, const SoundModel* soundModel);
    // Looping or not; the source, or none when nothing plays. A looping source stays handed out until Release.
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3 pos, const SoundModel* soundModel, bool looped) override;
    // A one-shot whose end calls `finishAction(source)` just before the source returns to the pool.
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3 pos, const SoundModel* soundModel,
                                          const FinishAction& finishAction);
    // A source prepared for the model (clip picked, mixer group set), neither playing nor placed; none when the
    // model is missing or has no clips, or the pool is exhausted.
    Engine::Audio::AudioSource* CaptureAudioSources(const SoundModel* soundModel);
    // Stops a handed-out source and returns it to the pool; none, a foreign or a free source is ignored.
    void Release(Engine::Audio::AudioSource* audioSource) override;
    // Pause every playing pooled source / resume exactly those paused here.
    void PauseCurrentAudio();
    void UnPauseAudio();
    // Stops every pooled source, ends their end-of-clip routines (no finish actions run), destroys them and
    // empties the pool and its free stack; new requests clone sources again, up to the limit.
    void Clear() override;

    // The number of sources the pool holds, and of those free (tests and diagnostics).
    int pooledCount() const { return static_cast<int>(_audioSources.size()); }
    int freeCount() const { return static_cast<int>(_emptyAudioSources.size()); }

    void SetProtoAudioSource(Engine::Audio::AudioSource* proto) { _protoAudioSource = proto; }
    void SetAudioMixer(std::shared_ptr<Engine::Audio::AudioMixer> mixer) { _audioMixer = std::move(mixer); }
    void SetMaxAudioSourcesCount(int count) { _maxAudioSourcesCount = count; }

    HALVO_FIELDS(SoundManagerComponent, HALVO_FIELD(_maxAudioSourcesCount, "_maxAudioSourcesCount"),
                 HALVO_FIELD(_protoAudioSource, "_protoAudioSource"), HALVO_FIELD(_audioMixer, "_audioMixer"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static Engine::ObjectRef<SoundManagerComponent>& Slot() {
        static Engine::ObjectRef<SoundManagerComponent> instance;
        return instance;
    }
    Engine::Audio::AudioSource* Play(Engine::Vector3 pos, const SoundModel* soundModel, bool looped,
                                     FinishAction finishAction);
    Engine::Audio::AudioSource* MakeSource(int index);
    Engine::Routine EndOfClip(Engine::ObjectRef<Engine::Audio::AudioSource> source, FinishAction finishAction);
    int IndexOf(const Engine::Audio::AudioSource* source) const;
    void Park(Engine::Audio::AudioSource& source);

    int _maxAudioSourcesCount = 25;
    Engine::ObjectRef<Engine::Audio::AudioSource> _protoAudioSource;
    std::shared_ptr<Engine::Audio::AudioMixer> _audioMixer;
    std::vector<Engine::ObjectRef<Engine::Audio::AudioSource>> _audioSources;
    std::vector<int> _emptyAudioSources;
    std::vector<SoundRoutineStopper> _soundRoutineStoppers;
    std::vector<Engine::ObjectRef<Engine::Audio::AudioSource>> _pausedSources;
};

// A one-shot of `model` at `owner`'s position on the live sound player; nothing when there is none.
void PlayOneShotAt(const Engine::Component& owner, const SoundModel* model);

} // namespace Sound
