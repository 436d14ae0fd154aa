#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UI {

// Base of the UI components that live on a rectangle: creating one gives its object a RectTransform when it
// has none, as layout and scroll views look for it.
class UIBehaviour : public Engine::Component {
public:
    RectTransform& rectTransform() const;
    // Enabled and on an object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }

protected:
    UIBehaviour();
};

} // namespace Engine::UI
