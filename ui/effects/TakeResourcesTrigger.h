/*
 * Holds what a flight needs until Play hands it to the effect, which then runs the flight on its
 * own. Changing a value here during a flight affects only the next Play.
 */
#pragma once

#include "ui/effects/MoveParticlesToTarget.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace UI::Effects {

// Flies the resources of its effect from its own place to the target, showing its texture.
class TakeResourcesTrigger : public Engine::Component {
public:
    // Needs an effect and a target. Playing again while the effect is in flight restarts it.
    void Play();

    void SetEffect(MoveParticlesToTarget* effect) { _effect = effect; }
    // The particles follow this transform's current position, so it may move during the flight.
    void SetTarget(Engine::Transform* target) { _target = target; }
    // Play does not require a texture; it passes on whatever is set, null included.
    void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture) { _texture = std::move(texture); }

    HALVO_FIELDS(TakeResourcesTrigger, HALVO_FIELD(_effect, "_effect"), HALVO_FIELD(_target, "_target"),
                 HALVO_FIELD(_texture, "_texture"))

private:
    Engine::ObjectRef<MoveParticlesToTarget> _effect;
    Engine::ObjectRef<Engine::Transform> _target;
    std::shared_ptr<Engine::Render::Texture2D> _texture;
};

} // namespace UI::Effects
