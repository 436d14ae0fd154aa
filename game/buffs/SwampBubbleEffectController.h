#pragma once

#include "game/buffs/IBubbleEffectHelper.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace Game::Buffs {

// On the bubble's effect template: where the HUD draws the bubble's counter, and the animation event
// "ShowProfile" that the bubble's animation sends once the bubble has formed.
class SwampBubbleEffectController : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    SwampBubbleEffectController();

    Engine::Transform* GetCounterTransform() const { return _counterTransform.Get(); }
    // The helper is a component (the ability); held weakly.
    void SetBubbleEffectHelper(IBubbleEffectHelper* bubbleEffectHelper) { _bubbleEffectHelper = bubbleEffectHelper; }
    // Passes the event on to the helper, when one is set.
    void ShowProfile();

    HALVO_FIELDS(SwampBubbleEffectController, HALVO_FIELD(_counterTransform, "_counterTransform"))

private:
    Engine::ObjectRef<Engine::Transform> _counterTransform;
    Engine::ObjectRef<IBubbleEffectHelper> _bubbleEffectHelper;
};

} // namespace Game::Buffs
