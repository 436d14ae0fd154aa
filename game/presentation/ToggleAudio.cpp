/*
 * Subscribes in Awake with a listener that looks the component up again on each change, and plays
 * nothing once the reference comes back null.
 */
#include "game/presentation/ToggleAudio.h"

#include "game/presentation/SoundManagerComponent.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Toggle.h"

namespace Sound {

void ToggleAudio::Awake() {
    if (auto* toggle = GetComponent<Engine::UI::Toggle>())
        toggle->onValueChanged().AddListener([self = Engine::ObjectRef<ToggleAudio>(this)](bool) {
            if (ToggleAudio* audio = self.Get())
                PlayOneShotAt(*audio, audio->_soundModel.get());
        });
}

} // namespace Sound
