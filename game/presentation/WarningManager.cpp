/*
 * A single pass decides each view by its own type, so several views may share a type, and a type
 * without views just closes the open ones.
 */
#include "game/presentation/WarningManager.h"

namespace UI::GameElements {

void WarningManager::ShowWarning(Utils::WarningType warningType) {
    for (const auto& entry : _warningViews) {
        WarningView* view = entry.Get();
        if (!view)
            continue;
        if (view->GetWarningType() == warningType)
            view->Show();
        else if (view->IsOpenedSelf())
            view->Hide();
    }
}

} // namespace UI::GameElements
