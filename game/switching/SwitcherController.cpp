/*
 * Connects a lever to the hero and to the objects it moves. The trigger callbacks add the lever to
 * the hero's usable objects and remove it again, and Use passes the lever's new state on to every
 * switched object.
 */
#include "game/switching/SwitcherController.h"

#include "game/player/IUsedObjectsRegistry.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/switching/SwitchAnimation.h"

namespace Game::Switching {
namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// The hero that owns the collider, when the collider is the hero's body.
Player::IUsedObjectsRegistry* HeroOf(const Engine::Physics2D::Collider2D& other) {
    // The hero's other layers, such as PlayerFoot and PlayerHang, do not count, so a foot leaving
    // the trigger cannot unregister the lever.
    if (other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player))
        return nullptr;
    return other.GetComponentInParent<Player::IUsedObjectsRegistry>();
}

} // namespace

void SwitcherController::Use() {
    // Flipped first, because the animation and the switched objects all take the new state: from
    // Off, the first use sends On and the second Off.
    _stateSwitcher = _stateSwitcher == SwittcherState::Off ? SwittcherState::On : SwittcherState::Off;
    PlaySwitchAnimation(_skeletonAnimation, _stateSwitcher, _animationOnName, _animationOffName);
    for (const auto& reference : _switchedControllers)
        if (SwitchedController* switched = reference.Get())
            switched->Switch(_stateSwitcher);
}

void SwitcherController::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (Player::IUsedObjectsRegistry* hero = HeroOf(other))
        hero->RegisterUsedObject(*this);
}

void SwitcherController::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    // The same filter as on entering, so the two calls stay paired.
    if (Player::IUsedObjectsRegistry* hero = HeroOf(other))
        hero->UnregisterUsedObject(*this);
}

} // namespace Game::Switching
