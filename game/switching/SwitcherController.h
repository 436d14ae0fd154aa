#pragma once

#include "game/player/IUsedObject.h"
#include "game/switching/SwitchedController.h"
#include "game/switching/SwittcherState.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>
#include <vector>

namespace Game::Switching {

// A lever on a trigger: the hero's body entering the trigger registers the lever with the hero, leaving takes it
// off again, and the hero's use action calls Use.
class SwitcherController : public Engine::Component,
                           public Player::IUsedObject,
                           public Engine::Physics2D::ITriggerReceiver2D {
public:
    // Flips the state, plays the lever's animation of the new state, then switches each switched object to it in
    // list order.
    void Use() override;

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    HALVO_FIELDS(SwitcherController, HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"),
                 HALVO_FIELD(_switchedControllers, "_switchedControllers"),
                 HALVO_FIELD(_stateSwitcher, "_stateSwitcher"), HALVO_FIELD(_animationOffName, "_animationOffName"),
                 HALVO_FIELD(_animationOnName, "_animationOnName"))

private:
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    std::vector<Engine::ObjectRef<SwitchedController>> _switchedControllers;
    SwittcherState _stateSwitcher = SwittcherState::Off;
    std::string _animationOffName;
    std::string _animationOnName;
};

} // namespace Game::Switching
