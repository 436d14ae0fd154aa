/*
 * Plays a sound after a delay in real time, so a paused game does not hold it.
 */
#include "game/presentation/AudioSourceWrapper.h"

#include "game/presentation/SoundManagerComponent.h"
#include "platform/engine/SceneObject.h"

namespace Sound {

void AudioSourceWrapper::Play() {
    if (!sceneObject().activeInHierarchy())
        return;
    // With a 0.5 second delay, plays at 0 and 0.2 give one sound at 0.7.
    StopAllCoroutines();
    StartCoroutine(PlayAfterDelay());
}

Engine::Routine AudioSourceWrapper::PlayAfterDelay() {
    co_await Engine::WaitForSecondsRealtime{_delay};
    PlayOneShotAt(*this, _soundModel.get());
}

} // namespace Sound
