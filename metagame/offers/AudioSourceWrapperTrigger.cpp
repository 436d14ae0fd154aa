/*
 * Starts the sound wrapper found on the same object, or stays silent without one.
 */
#include "metagame/offers/AudioSourceWrapperTrigger.h"

#include "game/presentation/AudioSourceWrapper.h"

namespace Metagame::Offers {

void AudioSourceWrapperTrigger::OnEnable() {
    if (auto* wrapper = GetComponent<Sound::AudioSourceWrapper>())
        wrapper->Play();
}

} // namespace Metagame::Offers
