#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>

// Hands the fog's shader the player's position: each frame the vector "_PlayerPosition" of its renderer's own
// material becomes (x, y, z, 0) of `_playerPos`.
class FogOfWar : public Engine::Component {
public:
    static constexpr const char* PlayerPositionProperty = "_PlayerPosition";

    Engine::ObjectRef<Engine::Transform> _playerPos;

    const std::shared_ptr<Engine::Render::Material>& material() const { return _material; }

    HALVO_FIELDS(FogOfWar, HALVO_FIELD(_playerPos, "_playerPos"))

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Render::Material> _material;
};
