/*
 * Opens and closes a boss part to hits by switching the layer of its collider's object; Init sets
 * the closed state that Apply starts from.
 */
#include "game/units/enemies/HPBossObject.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"

namespace Game::Units::Enemies::Boss {

namespace {

using Assets::Sources::Game::Utilites::GameLayer;
using Assets::Sources::Game::Utilites::PhysicsUtils;

// The layer belongs to the whole scene object, so other colliders on it switch too.
void MoveTo(Engine::Physics2D::Collider2D* collider, GameLayer layer) {
    if (collider)
        collider->sceneObject().SetLayer(PhysicsUtils::GetLayer(layer));
}

} // namespace

void HPBossObject::Init() {
    MoveTo(_collider.Get(), GameLayer::Default);
}

// Other events leave the layer unchanged.
void HPBossObject::Apply(EntBoss::AnimationState /*animationState*/, SuperAttack::EnemyAnimationEventType eventType) {
    if (eventType == SuperAttack::EnemyAnimationEventType::Phase_2)
        MoveTo(_collider.Get(), GameLayer::Enemies);
    else if (eventType == SuperAttack::EnemyAnimationEventType::Phase_3)
        MoveTo(_collider.Get(), GameLayer::Default);
}

} // namespace Game::Units::Enemies::Boss
