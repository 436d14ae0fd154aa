/*
 * Uses the sprite the image shows at the moment of the call, so set the sprite first and call
 * again after changing it.
 */
#include "ui/elements/NativeSize.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace UI::Elements::NativeSize {

void SetNativeSize(Engine::UI::Image& image) {
    const auto& sprite = image.activeSprite();
    auto* rect = image.GetComponent<Engine::UI::RectTransform>();
    if (!sprite || !rect)
        return;
    rect->SetSizeDelta(sprite->rect().size());
}

} // namespace UI::Elements::NativeSize
