/*
 * Gives the camera a render texture of its own and detaches it from the camera and the graphics
 * state before releasing it.
 */
#include "game/presentation/effects/CameraFogOfWar.h"

#include "platform/render/Graphics.h"

void CameraFogOfWar::Awake() {
    using Engine::Render::RenderTexture;
    _camera = GetComponent<Engine::Render::Camera>();
    if (!_camera)
        return;
    RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture = RenderTexture::GetTemporary(_textureSize, _textureSize);
    _camera->SetTargetTexture(_renderTexture);
    // The clear names no texture and acts on the bound target, so binding comes first.
    Engine::Render::Graphics::SetRenderTarget(_renderTexture);
    Engine::Render::Graphics::ClearRenderTarget(true, true, Engine::Color::black());
}

void CameraFogOfWar::OnDestroy() {
    // Only a target that is still this texture is detached; one assigned meanwhile is kept.
    if (_camera && _camera->targetTexture() == _renderTexture)
        _camera->SetTargetTexture(nullptr);
    if (Engine::Render::Graphics::activeRenderTarget() == _renderTexture)
        Engine::Render::Graphics::SetRenderTarget(nullptr);
    Engine::Render::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture.reset();
}
