/*
 * Sets input together with alpha, because a group at alpha 0 can still block raycasts.
 */
#include "ui/framework/CanvasGroupActivator.h"

namespace UI {

void CanvasGroupActivator::SetActive(bool value) {
    auto* group = _canvasGroup.Get();
    if (!group)
        return;
    group->SetAlpha(value ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(value);
    group->SetInteractable(value);
}

} // namespace UI
