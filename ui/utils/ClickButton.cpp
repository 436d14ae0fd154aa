/*
 * Imitates a player's press: it checks the button, its object and the canvas groups above it, and
 * raises the click event only when all of them allow input.
 */
#include "ui/utils/ClickButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace UI::Utils {

namespace {

// Climbs from the button's own transform to the root; a single non-interactable group stops the
// press, and having no groups at all allows it.
bool GroupsAllow(const Engine::Transform& start) {
    for (const Engine::Transform* at = &start; at; at = at->parent())
        for (auto* group : at->sceneObject().GetComponents<Engine::UI::CanvasGroup>())
            if (!group->interactable())
                return false;
    return true;
}

} // namespace

void ClickButton::Click() {
    auto* button = _button.Get();
    if (!button || !button->interactable() || !button->sceneObject().activeInHierarchy())
        return;
    if (!GroupsAllow(button->transform()))
        return;
    button->onClick().Invoke();
}

} // namespace UI::Utils
