/*
 * Turns trigger contacts into calls on the rider, handing over this transform as the platform.
 * Enter and exit share one filter, so both judge a collider by the same test.
 */
#include "game/level/PlatformAttacher.h"

#include "game/level/IPlatformRider.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Collider2D.h"

namespace Assets::Sources::Game::Platforms {

using Utilites::GameLayer;
using Utilites::PhysicsUtils;

IPlatformRider* PlatformAttacher::RiderOfFeet(const Engine::Physics2D::Collider2D& other) {
    if (other.isTrigger() || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::PlayerFoot))
        return nullptr;
    // The feet sit below the rider in the hierarchy, hence the upward search; null means no rider,
    // and the callers then do nothing.
    return other.GetComponentInParent<IPlatformRider>();
}

void PlatformAttacher::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (IPlatformRider* rider = RiderOfFeet(other))
        rider->AddParentObject(&transform());
}

void PlatformAttacher::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    if (IPlatformRider* rider = RiderOfFeet(other))
        rider->RemoveParentObject(&transform());
}

} // namespace Assets::Sources::Game::Platforms
