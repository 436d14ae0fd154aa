#pragma once

#include "game/presentation/culling/IBounds.h"
#include "game/presentation/lighting/LightSourceBase.h"
#include "platform/engine/ObjectRef.h"

namespace GameCamera::FrustumGlue::Lights {

// The box of a light's mesh as its last mesh update left it (the light map may refresh it after culling ran, so it can
// be a frame old); a destroyed light leaves the box it had last.
class LightsBounds final : public FrustumCulling::Core::IBounds {
public:
    explicit LightsBounds(HalvoLighting::Core::LightSourceBase* light);
    void UpdateBounds() override;
    const Engine::Bounds& bounds() const override { return _bounds; }

private:
    Engine::ObjectRef<HalvoLighting::Core::LightSourceBase> _light;
    Engine::Bounds _bounds;
};

class LightsBoundsFactory final : public FrustumCulling::Core::IBoundsFactory {
public:
    explicit LightsBoundsFactory(HalvoLighting::Core::LightSourceBase* light)
        : _light(light) {}
    std::unique_ptr<FrustumCulling::Core::IBounds> Create() override;

private:
    Engine::ObjectRef<HalvoLighting::Core::LightSourceBase> _light;
};

} // namespace GameCamera::FrustumGlue::Lights
