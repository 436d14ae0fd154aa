#pragma once

#include "core/utils/RangeFloat.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Halvo::Game::AnimatorHelpers {

// Once, on first initialisation, sets a float parameter of its object's animator to a random value of the range
// (by default an idle-cycle offset, so that equal characters do not idle in step).
class RandomizeFloatParameter final : public Engine::Component {
public:
    void SetParameter(std::string parameter, Core::RangeFloat value);

    HALVO_FIELDS(RandomizeFloatParameter, HALVO_FIELD(_parameter, "_parameter"), HALVO_FIELD(_value, "_value"))

protected:
    void Awake() override;

private:
    std::string _parameter = "IdleCycleOffset";
    Core::RangeFloat _value{0.0f, 1.0f};
};

} // namespace Halvo::Game::AnimatorHelpers
