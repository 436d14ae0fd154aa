#pragma once

#include "game/shared/IMinimapObject.h"

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Image.h"

namespace UI::Elements {

// A scene object and the icon that shows it on a map.
struct MinimapObjectPair {
    MinimapObjectPair(Engine::UI::Image* image, IMinimapObject* object)
        : SceneObj(object)
        , MinimapObj(image) {}

    // Held weakly: an object destroyed without reporting Hide reads as hidden.
    Engine::ObjectRef<IMinimapObject> SceneObj;
    Engine::ObjectRef<Engine::UI::Image> MinimapObj;

    // The object's kind now; Hide once the object itself is gone.
    OnMapObjectViewType Kind() const;
    // Shows or hides the icon's object; nothing once the icon is gone.
    void ShowIcon(bool show) const;
};

// Sets the sprite and sizes the image's rect to the sprite's pixels.
void SetSpriteNativeSize(Engine::UI::Image& image, std::shared_ptr<const Engine::Render::Sprite> sprite);

} // namespace UI::Elements
