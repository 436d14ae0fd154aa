/*
 * Connects a preview camera and a raw image to one holder of a texture pool. Awake takes the
 * holder and subscribes to it; the pool's MoveOnTop then sets textures on the holders, and the
 * event brings each one here.
 */
#include "metagame/offers/RenderTextureView.h"

#include "metagame/offers/RenderTexturePool.h"
#include "platform/render/Camera.h"
#include "platform/ui/RawImage.h"

namespace Metagame::Offers::HeroView {

void RenderTextureView::Awake() {
    RenderTexturePool* pool = _renderTexturePool.Get();
    // Without a pool the view stays without a holder, and a second call does not take another one.
    if (!pool || _textureHolder)
        return;
    _textureHolder = pool->CreateHolder();
    _textureChanged = _textureHolder->textureChanged.SubscribeScoped(
        [this](const std::shared_ptr<Engine::Render::RenderTexture>& texture) { OnTextureChanged(texture); });
}

void RenderTextureView::OnTextureChanged(const std::shared_ptr<Engine::Render::RenderTexture>& texture) {
    if (Engine::Render::Camera* camera = _camera.Get())
        camera->SetTargetTexture(texture);
    if (Engine::UI::RawImage* image = _image.Get())
        image->SetTexture(texture);
}

void RenderTextureView::SetCamera(Engine::Render::Camera* camera) {
    _camera = camera;
}

void RenderTextureView::SetRenderTexturePool(RenderTexturePool* pool) {
    _renderTexturePool = pool;
}

void RenderTextureView::SetImage(Engine::UI::RawImage* image) {
    _image = image;
    // An image set late would otherwise stay blank until the next texture change.
    if (image)
        image->SetTexture(_camera ? _camera->targetTexture() : nullptr);
}

void RenderTextureView::SetActive(bool value) {
    if (Engine::Render::Camera* camera = _camera.Get())
        camera->SetEnabled(value);
}

void RenderTextureView::MoveOnTop() {
    // Before Awake the holder is null, which the pool ignores, so an early call has no effect.
    if (RenderTexturePool* pool = _renderTexturePool.Get())
        pool->MoveOnTop(_textureHolder);
}

} // namespace Metagame::Offers::HeroView
