#pragma once

#include "core/adapters/SoundModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include <memory>

namespace Sound {

// A delayed one-shot for windows and UI effects: Play waits _delay seconds of real time and then plays the model
// at the object's position. Nothing while the object is inactive; a Play within the delay starts the wait again.
class AudioSourceWrapper final : public Engine::Component,
                                 public UI::Metagame::Windows::MainWindow::IAudioSourceWrapper {
public:
    void Play() override;

    void SetSoundModel(std::shared_ptr<const SoundModel> model) { _soundModel = std::move(model); }
    void SetDelay(float seconds) { _delay = seconds; }

    HALVO_FIELDS(AudioSourceWrapper, HALVO_FIELD(_soundModel, "_soundModel"), HALVO_FIELD(_delay, "_delay"))

protected:
    void OnDestroy() override { StopAllCoroutines(); }

private:
    Engine::Routine PlayAfterDelay();

    std::shared_ptr<const SoundModel> _soundModel;
    float _delay = 0.0f;
};

} // namespace Sound
