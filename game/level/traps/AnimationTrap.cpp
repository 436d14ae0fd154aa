/*
 * Connects trigger contacts to an event schedule and plays animations by name on a skeleton. Awake
 * decides how the schedule starts, and the trigger callbacks then switch it as the hero's feet
 * come and go.
 */
#include "game/level/traps/AnimationTrap.h"

#include "game/level/traps/SimpleTrap.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

namespace Game::Traps {
// Animation events find the methods by these strings, so renaming one here cuts off the events
// that use it.
AnimationTrap::AnimationTrap() {
    RegisterAnimationEvent("PlayAnimation", &AnimationTrap::PlayAnimation);
    RegisterAnimationEvent("PlayAnimationLoop", &AnimationTrap::PlayAnimationLoop);
}

void AnimationTrap::Awake() {
    AddCullingMarker();
    _eventSchedule = GetComponent<Utilites::EventSchedule>();
    auto* schedule = _eventSchedule.Get();
    if (!schedule)
        return;
    // A trap with its own collider starts with the schedule off and waits for OnTriggerEnter2D;
    // one without a collider can get no contact of its own, so it starts at once.
    if (GetComponent<Engine::Physics2D::Collider2D>())
        schedule->SetEnabled(false);
    else
        schedule->SetEnable(true);
}

void AnimationTrap::SetInfo(TrapInfo trapInfo) {
    // Without a SimpleTrap the info is dropped.
    if (auto* trap = GetComponentInChildren<SimpleTrap>(true))
        trap->SetInfo(trapInfo);
}

void AnimationTrap::PlayAnimation(const std::string& name) {
    PlayOnTrack(_skeletonAnimation.Get(), name, false);
}

void AnimationTrap::PlayAnimationLoop(const std::string& name) {
    PlayOnTrack(_skeletonAnimation.Get(), name, true);
}

// Tests the PlayerFoot layer, so the hero's colliders on other layers do not start the trap.
bool AnimationTrap::IsHeroFoot(const Engine::Physics2D::Collider2D& other) const {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    return other.sceneObject().layer() == PhysicsUtils::GetLayer(GameLayer::PlayerFoot);
}

void AnimationTrap::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (auto* schedule = _eventSchedule.Get(); schedule && IsHeroFoot(other))
        schedule->SetEnable(true);
}

void AnimationTrap::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (auto* schedule = _eventSchedule.Get(); schedule && IsHeroFoot(other))
        schedule->SetEnable(false);
}

} // namespace Game::Traps
