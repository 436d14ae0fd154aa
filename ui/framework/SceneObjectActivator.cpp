/*
 * Passes the on/off switch to the referenced object, if there is one.
 */
#include "ui/framework/SceneObjectActivator.h"

namespace UI {

void SceneObjectActivator::SetActive(bool value) {
    if (auto* root = _root.Get())
        root->SetActive(value);
}

} // namespace UI
