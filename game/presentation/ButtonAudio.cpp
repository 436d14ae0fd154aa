/*
 * Adds a click listener on waking that plays the sound; an object without a button stays silent.
 */
#include "game/presentation/ButtonAudio.h"

#include "game/presentation/SoundManagerComponent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace Sound {

void ButtonAudio::Awake() {
    // The listener checks its reference, so clicks after this component is gone do nothing.
    if (auto* button = GetComponent<Engine::UI::Button>())
        button->onClick().AddListener([self = Engine::ObjectRef<ButtonAudio>(this)] {
            if (ButtonAudio* audio = self.Get())
                PlayOneShotAt(*audio, audio->_soundModel.get());
        });
}

} // namespace Sound
