/*
 * Passes one on or off switch to a list of activators.
 */
#include "ui/framework/FullScreenUI.h"

namespace UI {

void FullScreenUI::SetActive(bool value) {
    for (const auto& activator : _activators)
        if (auto* live = activator.Get())
            live->SetActive(value);
}

void FullScreenUI::SetActivators(std::vector<Activator*> activators) {
    // Replaces the whole list; activators dropped from it keep their current state.
    _activators.assign(activators.begin(), activators.end());
}

} // namespace UI
