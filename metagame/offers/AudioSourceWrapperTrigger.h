#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

// Plays the sound wrapper of its object each time the object is enabled (an animation enables it).
class AudioSourceWrapperTrigger final : public Engine::Component {
public:
    HALVO_FIELDS(AudioSourceWrapperTrigger)

protected:
    void OnEnable() override;
};

} // namespace Metagame::Offers
