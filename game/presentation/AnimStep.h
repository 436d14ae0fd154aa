#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"

#include <vector>

namespace UI::Elements {

// Animations that play together as one step of a window's opening.
struct AnimStep {
    std::vector<Engine::ObjectRef<Engine::Tween::TweenAnimation>> Anims;

    HALVO_FIELDS(AnimStep, HALVO_FIELD(Anims, "Anims"))
};

} // namespace UI::Elements
