#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Offers {

// Holds an animator's idle cycle offset parameter at a fixed value, so copies of one animation do not play in step.
class AnimatorIdleOffset : public Engine::Component {
public:
    HALVO_FIELDS(AnimatorIdleOffset, HALVO_FIELD(_animator, "_animator"),
                 HALVO_FIELD(_idleCycleOffsetParameter, "_idleCycleOffsetParameter"),
                 HALVO_FIELD(_idleCycleOffset, "_idleCycleOffset"))

protected:
    // Every frame, as the animator's own state may reset it.
    void Update() override;

private:
    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _idleCycleOffsetParameter = "IdleCycleOffset";
    float _idleCycleOffset = 0.0f;
};

} // namespace Metagame::Offers
