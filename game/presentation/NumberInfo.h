#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"

namespace UI::Elements {

// One digit of the resurrect countdown: it scales in, stays for Delay seconds and fades out.
struct NumberInfo {
    Engine::ObjectRef<Engine::Tween::TweenAnimation> FadeoutAnim;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> ScaleAnim;
    // Where the digit sits; placed in the scene only.
    Engine::ObjectRef<Engine::Transform> BaseTransform;
    float Delay = 0.5f;

    HALVO_FIELDS(NumberInfo, HALVO_FIELD(FadeoutAnim, "FadeoutAnim"), HALVO_FIELD(ScaleAnim, "ScaleAnim"),
                 HALVO_FIELD(BaseTransform, "BaseTransform"), HALVO_FIELD(Delay, "Delay"))
};

} // namespace UI::Elements
