/*
 * Looks the canvas up anew on each call, caching nothing.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"

namespace Engine::UI {

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

} // namespace Engine::UI
