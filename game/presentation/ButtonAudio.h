#pragma once

#include "core/adapters/SoundModel.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Sound {

// Plays its sound at the button's position on each click of the button on its own object.
class ButtonAudio final : public Engine::Component {
public:
    void SetSoundModel(std::shared_ptr<const SoundModel> model) { _soundModel = std::move(model); }

    HALVO_FIELDS(ButtonAudio, HALVO_FIELD(_soundModel, "_soundModel"))

protected:
    void Awake() override;

private:
    std::shared_ptr<const SoundModel> _soundModel;
};

} // namespace Sound
