/*
 * Gives the component's object a RectTransform at construction, and again on access if it lacks
 * one.
 */
#include "platform/ui/UIBehaviour.h"

namespace Engine::UI {

UIBehaviour::UIBehaviour() {
    sceneObject().GetOrAddComponent<RectTransform>();
}

RectTransform& UIBehaviour::rectTransform() const {
    return *sceneObject().GetOrAddComponent<RectTransform>();
}

} // namespace Engine::UI
