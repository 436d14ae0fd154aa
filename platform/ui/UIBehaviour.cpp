#include "platform/ui/UIBehaviour.h"

namespace UI {

RectTransform& UIBehaviour::rectTransform() const {
    return *sceneObject().GetOrAddComponent<RectTransform>();
}

} // namespace UI
