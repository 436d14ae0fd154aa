/*
 * Tabs inherit empty selection hooks to override; hidden means that the tab's own active flag is
 * off.
 */
#include "ui/elements/BaseTabElement.h"

#include "platform/engine/SceneObject.h"

namespace UI::Elements {

void BaseTabElement::SetSelect(bool /*select*/) {}

void BaseTabElement::Select(bool /*select*/) {}

void BaseTabElement::Select(bool /*select*/, int /*direction*/) {}

bool BaseTabElement::IsHide() const {
    return !sceneObject().activeSelf();
}

} // namespace UI::Elements
