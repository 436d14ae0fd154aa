#pragma once

#include "platform/engine/Component.h"
#include "platform/physics2d/Collision2D.h"

namespace Assets::Sources::Game::Platforms {

class IPlatformRider;

// The attach trigger of a moving platform: a rider's feet (a solid collider on the PlayerFoot layer) entering it
// make this transform a platform the rider may attach to; leaving withdraws it.
class PlatformAttacher : public Engine::Component, public Engine::Physics2D::ITriggerReceiver2D {
public:
    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

private:
    static IPlatformRider* RiderOfFeet(const Engine::Physics2D::Collider2D& other);
};

} // namespace Assets::Sources::Game::Platforms
