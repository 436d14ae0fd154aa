#include "platform/ui/UIBehaviour.h"

namespace UI {

UIBehaviour::UIBehaviour() {
    sceneObject().GetOrAddComponent<RectTransform>();
}

RectTransform& UIBehaviour::rectTransform() const {
    return *sceneObject().GetOrAddComponent<RectTransform>();
}

} // namespace UI
