#pragma once

#include "metagame/offers/RenderTextureHolder.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>

namespace Engine::Render {
class Camera;
}
namespace Engine::UI {
class RawImage;
}

namespace Metagame::Offers::HeroView {

class RenderTexturePool;

// A preview camera's place in a render-texture pool: when created it takes a holder of the pool, and whenever the
// holder's texture changes the camera renders into it and the raw image, when set, shows it.
class RenderTextureView : public Engine::Component {
public:
    // Keeps the image and shows the camera's current target texture in it.
    void SetImage(Engine::UI::RawImage* image);
    // Switches the camera on or off.
    void SetActive(bool value);
    // Moves this view's holder to the front of the pool, so it gets the first texture.
    void MoveOnTop();

    // For a view made in code: set before its object becomes active.
    void SetCamera(Engine::Render::Camera* camera);
    void SetRenderTexturePool(RenderTexturePool* pool);

    RenderTextureHolder* textureHolder() const { return _textureHolder.get(); }

    HALVO_FIELDS(RenderTextureView, HALVO_FIELD(_camera, "_camera"),
                 HALVO_FIELD(_renderTexturePool, "_renderTexturePool"), HALVO_FIELD(_image, "_image"))

protected:
    void Awake() override;

private:
    void OnTextureChanged(const std::shared_ptr<Engine::Render::RenderTexture>& texture);

    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<RenderTexturePool> _renderTexturePool;
    Engine::ObjectRef<Engine::UI::RawImage> _image;
    std::shared_ptr<RenderTextureHolder> _textureHolder;
    Runtime::ScopedSubscription _textureChanged;
};

} // namespace Metagame::Offers::HeroView
