#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Platforms {

// Turns a group of colliders on or off from scene events (a lever, a trigger); the bodies are listed for the level
// designer and left alone.
class PhysicsSwitcher : public Engine::Component {
public:
    void SetPhysicsEnabled(bool value);
    Engine::Render::Renderer* GetCullingRenderer() const { return _renderer.Get(); }

    HALVO_FIELDS(PhysicsSwitcher, HALVO_FIELD(_renderer, "_renderer"), HALVO_FIELD(_colliders, "_colliders"),
                 HALVO_FIELD(_rigbodies, "_rigbodies"))

private:
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>> _colliders;
    std::vector<Engine::ObjectRef<Engine::Physics2D::Rigidbody2D>> _rigbodies;
};

} // namespace Game::Platforms
