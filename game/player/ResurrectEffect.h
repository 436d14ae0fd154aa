#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Renderer.h"
#include "platform/runtime/Record.h"

namespace Engine::Skeleton {
class SkeletonAnimation;
}

namespace Game::Player::Effects {

// The tint that pulses over the hero while it is invulnerable after a resurrection: enabled for that time, it
// sets the alpha of every "_Tint" material of the skeleton's renderer from the curve, once a second.
class ResurrectEffect : public Engine::Component {
public:
    // The renderer of the skeleton's object.
    void SetSkeleton(Engine::Skeleton::SkeletonAnimation* skeleton);
    // The alpha over one second (0..1).
    void SetCurve(Engine::AnimationCurve curve) { _curve = std::move(curve); }

    HALVO_FIELDS(ResurrectEffect, HALVO_FIELD(_renderer, "_renderer"), HALVO_FIELD(_curve, "_curve"),
                 HALVO_FIELD(_time, "_time"))

protected:
    void Update() override;

private:
    Engine::ObjectRef<Engine::Render::Renderer> _renderer;
    Engine::AnimationCurve _curve;
    float _time = 0.0f;
};

} // namespace Game::Player::Effects
