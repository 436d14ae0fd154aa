#pragma once

#include "platform/engine/Transform.h"

namespace Assets::Sources::Game::Platforms {

// What rides a moving platform: told when its feet enter and leave a platform's attach trigger. Implemented by the
// hero (Game::Player::Player), which sits above the level objects.
class IPlatformRider {
public:
    virtual ~IPlatformRider() = default;
    virtual void AddParentObject(Engine::Transform* parent) = 0;
    virtual void RemoveParentObject(Engine::Transform* parent) = 0;
};

} // namespace Assets::Sources::Game::Platforms
