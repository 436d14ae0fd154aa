#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

namespace UI::Effects {

// A bonus amount shown through a tween animation; the battle's gold view pools these and drives them.
class RewardEffect : public Engine::Component {
public:
    Engine::ObjectRef<Engine::UI::Text> Text;
    Engine::ObjectRef<Engine::Tween::TweenAnimation> Animation;

    HALVO_FIELDS(RewardEffect, HALVO_FIELD(Text, "Text"), HALVO_FIELD(Animation, "Animation"))
};

} // namespace UI::Effects
