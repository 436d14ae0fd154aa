#pragma once

namespace Engine::Render {
class Renderer;
}

namespace GameCamera::FrustumGlue::BoundsStrategy {

// A level object that names the renderer whose world box stands for it in frustum culling. The culling system
// (a later issue) measures that renderer; the capture spheres, altars and destructibles implement it.
class ICullingObject {
public:
    virtual ~ICullingObject() = default;
    // None when the object has no renderer to measure.
    virtual Engine::Render::Renderer* GetCullingRenderer() = 0;
};

} // namespace GameCamera::FrustumGlue::BoundsStrategy
