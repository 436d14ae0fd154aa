/*
 * Reads an object's kind and switches its icon through references that may have gone empty, and
 * fits an image to its sprite.
 */
#include "game/presentation/MinimapObjectPair.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace UI::Elements {

OnMapObjectViewType MinimapObjectPair::Kind() const {
    IMinimapObject* object = SceneObj.Get();
    return object ? object->ShowTypeObject() : OnMapObjectViewType::Hide;
}

void MinimapObjectPair::ShowIcon(bool show) const {
    if (Engine::UI::Image* icon = MinimapObj.Get())
        icon->sceneObject().SetActive(show);
}

void SetSpriteNativeSize(Engine::UI::Image& image, std::shared_ptr<const Engine::Render::Sprite> sprite) {
    // A null sprite clears the image but leaves its size as it was.
    if (sprite) {
        const Engine::Rect rect = sprite->rect();
        image.rectTransform().SetSizeDelta({rect.width, rect.height});
    }
    image.SetSprite(std::move(sprite));
}

} // namespace UI::Elements
