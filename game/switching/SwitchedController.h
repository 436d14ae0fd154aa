#pragma once

#include "game/switching/ISwitchedController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>
#include <vector>

namespace Game::Switching {

// A gate or bridge a lever switches: it animates to the new state and flips its colliders.
class SwitchedController : public Engine::Component, public ISwitchedController {
public:
    // Plays the On or Off animation, then inverts the enabled flag of every collider whatever `turn` is, so each
    // switch flips them against their authored state.
    void Switch(SwittcherState turn) override;

    HALVO_FIELDS(SwitchedController, HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"),
                 HALVO_FIELD(_animationOffName, "_animationOffName"), HALVO_FIELD(_animationOnName, "_animationOnName"),
                 HALVO_FIELD(_colliders, "_colliders"))

private:
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    std::string _animationOffName;
    std::string _animationOnName;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
};

} // namespace Game::Switching
