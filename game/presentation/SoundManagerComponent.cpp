/*
 * Plays sounds through a pool whose slots are addressed by index: _audioSources holds the sources
 * and _emptyAudioSources the indices of the free ones. The PlaySound overloads lead to Play, which
 * takes a source with CaptureAudioSources, sets it up and starts it. For a one-shot, EndOfClip
 * waits and then calls Release; a looping source waits for its holder to do so. Indices stay valid
 * because slots are appended or refilled in place, and dropped only all together in Clear.
 */
#include "game/presentation/SoundManagerComponent.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

#include <algorithm>
#include <string>

namespace Sound {

using Engine::Audio::AudioSource;

void SoundManagerComponent::Awake() {
    Slot() = this;
    SetInstance(this);
}

void SoundManagerComponent::OnDestroy() {
    // A player that woke later has taken the slot, and the older one must not empty it.
    if (Slot().Get() == this)
        Slot() = nullptr;
    StopAllCoroutines();
}

void SoundManagerComponent::PlaySound(Engine::Vector3 pos, const SoundModel* soundModel) {
    Play(pos, soundModel, false, nullptr);
}

AudioSource* SoundManagerComponent::PlaySound(Engine::Vector3 pos, const SoundModel* soundModel, bool looped) {
    return Play(pos, soundModel, looped, nullptr);
}

AudioSource* SoundManagerComponent::PlaySound(Engine::Vector3 pos, const SoundModel* soundModel,
                                              const FinishAction& finishAction) {
    return Play(pos, soundModel, false, finishAction);
}

AudioSource* SoundManagerComponent::MakeSource(int index) {
    Engine::SceneObject* object = Engine::SceneObject::Create("AudioSource_" + std::to_string(index), &sceneObject());
    auto* source = object->AddComponent<AudioSource>();
    if (AudioSource* proto = _protoAudioSource.Get())
        source->CopySettingsFrom(*proto);
    // The copied template may be set to play on awake; a pooled source must stay silent until it
    // is started.
    source->SetPlayOnAwake(false);
    source->Stop();
    return source;
}

AudioSource* SoundManagerComponent::CaptureAudioSources(const SoundModel* soundModel) {
    if (!soundModel || soundModel->AudioClips.empty())
        return nullptr;
    AudioSource* source = nullptr;
    if (_emptyAudioSources.empty()) {
        // The pool grows by one only when nothing is free: with a limit of 25, a 26th sound at the
        // same time gets none.
        if (static_cast<int>(_audioSources.size()) >= _maxAudioSourcesCount)
            return nullptr;
        const int index = static_cast<int>(_audioSources.size());
        source = MakeSource(index);
        _audioSources.emplace_back(source);
    } else {
        const int index = _emptyAudioSources.back();
        _emptyAudioSources.pop_back();
        source = _audioSources[static_cast<std::size_t>(index)].Get();
        // A pooled source destroyed from outside (its holder moved it and took it down) is made again in its slot.
        if (!source) {
            source = MakeSource(index);
            _audioSources[static_cast<std::size_t>(index)] = source;
        }
    }
    source->SetClip(soundModel->GetRandomClip());
    std::shared_ptr<Engine::Audio::AudioMixerGroup> group;
    if (_audioMixer) {
        auto groups = _audioMixer->FindMatchingGroups(SoundTypeName(soundModel->SoundType));
        if (!groups.empty())
            group = groups.front();
    }
    // Set even when no group matched, so that a reused source does not keep the group of its last
    // sound.
    source->SetOutputAudioMixerGroup(std::move(group));
    return source;
}

AudioSource* SoundManagerComponent::Play(Engine::Vector3 pos, const SoundModel* soundModel, bool looped,
                                         FinishAction finishAction) {
    if (!soundModel)
        return nullptr;
    AudioSource* source = CaptureAudioSources(soundModel);
    if (!source)
        return nullptr;
    source->SetVolume(soundModel->Value);
    source->SetLoop(looped);
    source->SetSpatialBlend(soundModel->ByDistance ? 1.0f : 0.0f);
    source->SetMinDistance(soundModel->MinDistance);
    source->SetMaxDistance(soundModel->MaxDistance);
    source->transform().SetParent(&transform());
    // Placed after the re-parenting, so that the change of parent cannot shift the final position.
    source->transform().SetPosition(pos);
    source->Play();
    // No routine watches a looping sound, so a finishAction passed with one is not called.
    if (looped)
        return source;
    Engine::ObjectRef<AudioSource> kept(source);
    Engine::Coroutine routine = StartCoroutine(EndOfClip(kept, std::move(finishAction)));
    // A routine that already ran to its end has released the source.
    if (routine.isRunning())
        _soundRoutineStoppers.emplace_back(kept, std::move(routine));
    return source;
}

Engine::Routine SoundManagerComponent::EndOfClip(Engine::ObjectRef<AudioSource> source, FinishAction finishAction) {
    // A source without a clip has nothing to wait for: it goes back at once rather than staying handed out.
    if (source && source->clip())
        co_await Engine::WaitForSecondsRealtime{source->clip()->length()};
    // This routine is ending: its entry goes first, so that a Release from here on never stops it mid-run.
    std::erase_if(_soundRoutineStoppers, [&](const SoundRoutineStopper& s) { return s.Source == source; });
    // Runs while the source still counts as handed out, so a sound requested by the action is not
    // given this one unless the action releases it first. If the source has been destroyed, the
    // action receives null.
    if (finishAction)
        finishAction(source.Get());
    if (AudioSource* ended = source.Get())
        Release(ended);
}

// A null argument would match a slot whose source was destroyed, which is why Release turns null
// away first.
int SoundManagerComponent::IndexOf(const AudioSource* source) const {
    for (std::size_t i = 0; i < _audioSources.size(); ++i)
        if (_audioSources[i].Get() == source)
            return static_cast<int>(i);
    return -1;
}

void SoundManagerComponent::Park(AudioSource& source) {
    source.Stop();
    // The holder may have moved the source under another object, whose destruction would take the
    // source with it.
    source.transform().SetParent(&transform());
}

void SoundManagerComponent::Release(AudioSource* audioSource) {
    if (!audioSource)
        return;
    const int index = IndexOf(audioSource);
    // Releasing index 3 a second time would put it on the stack twice and hand one source to two
    // sounds.
    if (index < 0 || std::find(_emptyAudioSources.begin(), _emptyAudioSources.end(), index) != _emptyAudioSources.end())
        return;
    auto stopper = std::find_if(_soundRoutineStoppers.begin(), _soundRoutineStoppers.end(),
                                [&](const SoundRoutineStopper& s) { return s.Source.Get() == audioSource; });
    // Left running, the old wait would later release the source from under its next holder.
    // Stopping it also means that the finish action is skipped.
    if (stopper != _soundRoutineStoppers.end()) {
        StopCoroutine(stopper->Routine);
        _soundRoutineStoppers.erase(stopper);
    }
    Park(*audioSource);
    _emptyAudioSources.push_back(index);
}

void SoundManagerComponent::PauseCurrentAudio() {
    for (const auto& ref : _audioSources)
        if (AudioSource* source = ref.Get(); source && source->isPlaying()) {
            source->Pause();
            _pausedSources.emplace_back(source);
        }
}

void SoundManagerComponent::UnPauseAudio() {
    for (const auto& ref : _pausedSources)
        if (AudioSource* source = ref.Get())
            source->UnPause();
    _pausedSources.clear();
}

void SoundManagerComponent::Clear() {
    for (SoundRoutineStopper& stopper : _soundRoutineStoppers)
        StopCoroutine(stopper.Routine);
    _soundRoutineStoppers.clear();
    for (const auto& ref : _audioSources)
        if (AudioSource* source = ref.Get()) {
            source->Stop();
            Engine::Object::Destroy(&source->sceneObject());
        }
    // The free stack holds indices into _audioSources, so both are emptied together; a stale index
    // would point past the end of the new pool.
    _audioSources.clear();
    _emptyAudioSources.clear();
    _pausedSources.clear();
}

// The position is read once, at the start, so the sound does not follow a moving owner.
void PlayOneShotAt(const Engine::Component& owner, const SoundModel* model) {
    if (SoundManagerComponent* sounds = SoundManagerComponent::Instance())
        sounds->PlaySound(owner.transform().position(), model);
}

} // namespace Sound
