#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Offers {

// Hands a state to an animator as one integer parameter.
class IntAnimator : public Engine::Component {
public:
    // Nothing without an animator or a parameter name.
    void SetState(int stateId);

    void SetAnimator(Engine::Animator* animator, std::string stateFieldName);

    HALVO_FIELDS(IntAnimator, HALVO_FIELD(_animator, "_animator"), HALVO_FIELD(_stateFieldName, "_stateFieldName"))

private:
    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _stateFieldName;
};

} // namespace Metagame::Offers
