/*
 * Narrows each trigger contact down to the hero's solid body and switches the settings of the
 * spring that body's holder provides. Enter and exit share one lookup, so the same colliders are
 * accepted both ways.
 */
#include "game/utilites/SpringSwitcher.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "game/utilites/ISpringHolder.h"
#include "game/utilites/Spring.h"

namespace Game::Utilites {

Spring* SpringSwitcher::HeroSpring(const Engine::Physics2D::Collider2D& other) {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    // The hero's own trigger colliders are refused too; otherwise one of them could switch the
    // settings before the body arrives.
    if (other.isTrigger() || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player))
        return nullptr;
    ISpringHolder* hero = other.GetComponentInParent<ISpringHolder>();
    return hero ? hero->GetSpring() : nullptr;
}

void SpringSwitcher::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (Spring* spring = HeroSpring(other))
        spring->SetSettings(_springSettings);
}

void SpringSwitcher::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (Spring* spring = HeroSpring(other))
        spring->ResetSettings();
}

} // namespace Game::Utilites
