#pragma once

#include "core/adapters/SoundModel.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Sound {

// Plays its sound at the toggle's position on each value change of the toggle on its own object, either way.
class ToggleAudio final : public Engine::Component {
public:
    void SetSoundModel(std::shared_ptr<const SoundModel> model) { _soundModel = std::move(model); }

    HALVO_FIELDS(ToggleAudio, HALVO_FIELD(_soundModel, "_soundModel"))

protected:
    void Awake() override;

private:
    std::shared_ptr<const SoundModel> _soundModel;
};

} // namespace Sound
