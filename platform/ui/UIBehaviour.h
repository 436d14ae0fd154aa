#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace UI {

// Base of the UI components that live on a rectangle: the object's RectTransform is added on first use.
class UIBehaviour : public Engine::Component {
public:
    RectTransform& rectTransform() const;
    // Enabled and on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    UIBehaviour() = default;
};

} // namespace UI
