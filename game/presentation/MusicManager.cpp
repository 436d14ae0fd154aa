/*
 * Plays one looping music track on a single audio source that is captured once and then reused.
 * Play starts a coroutine that loads the model, stops the old track and starts a clip; the fades
 * tween the volume of the same source.
 */
#include "game/presentation/MusicManager.h"

#include "game/presentation/SoundManagerComponent.h"
#include "platform/bundles/AssetBundleRequest.h"
#include "platform/runtime/Random.h"
#include "platform/tween/Tweens.h"
#include "services/bundles/AssetBundleUtils.h"

namespace Sound {

void MusicManager::Play(const std::string& soundId) {
    // Drops a load still in progress, so a slower earlier request cannot replace the newer track.
    // This happens for an empty id too.
    StopAllCoroutines();
    StartCoroutine(StartPlay(soundId));
}

Engine::Routine MusicManager::StartPlay(std::string soundId) {
    if (soundId.empty())
        co_return;
    _defaultAssetBundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    SoundModel* model = nullptr;
    if (Engine::AssetBundle* bundle = _defaultAssetBundle.Get(); bundle && bundle->Contains(soundId)) {
        const std::shared_ptr<Engine::AssetBundleRequest> request = bundle->LoadAssetAsync<SoundModel>(soundId);
        // The raw pointer stays valid during the wait because request lives in the coroutine
        // frame.
        const Engine::AssetBundleRequest* pending = request.get();
        co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
        model = dynamic_cast<SoundModel*>(request->asset());
    }
    // Stopping after the load lets the old track play on while the new one is being fetched.
    if (Engine::Audio::AudioSource* playing = _audioSource.Get())
        playing->Stop();
    if (!model || model->AudioClips.empty())
        co_return;
    Engine::Audio::AudioSource* source = _audioSource.Get();
    if (!source) {
        SoundManagerComponent* sounds = SoundManagerComponent::Instance();
        source = sounds ? sounds->CaptureAudioSources(model) : nullptr;
        if (!source)
            co_return;
        _audioSource = source;
    } else {
        // The index must stay below the clip count: with three clips, 0 to 2.
        const int index = Runtime::Random::Shared().Range(0, static_cast<int>(model->AudioClips.size()));
        source->SetClip(model->AudioClips[static_cast<std::size_t>(index)]);
    }
    source->transform().SetParent(&transform());
    source->SetLoop(true);
    source->SetVolume(model->Value);
    source->Play();
}

void MusicManager::FadeTo(float volume) {
    Engine::Audio::AudioSource* source = _audioSource.Get();
    if (!source)
        return;
    // Two live fades would both write the volume, so the earlier one ends first.
    _fade.Kill();
    _fade = Engine::Tween::To<float>([source] { return source->volume(); },
                                     [source](float value) { source->SetVolume(value); }, volume, _fadeTime);
    _fade.SetTarget(*source);
}

void MusicManager::FadeIn() {
    if (Engine::Audio::AudioSource* source = _audioSource.Get()) {
        _lastVolume = source->volume();
        FadeTo(0.0f);
    }
}

void MusicManager::FadeOut() {
    // Without an earlier FadeIn the target is the initial 1.0.
    FadeTo(_lastVolume);
}

void MusicManager::OnDestroy() {
    // The fade writes through a raw source pointer, so it must end before the source is released.
    _fade.Kill();
    if (SoundManagerComponent* sounds = SoundManagerComponent::Instance())
        sounds->Release(_audioSource.Get());
    StopAllCoroutines();
}

} // namespace Sound
