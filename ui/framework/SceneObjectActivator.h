/*
 * Offers a whole scene object as the target of the common Activator switch, so callers need not
 * know what is being toggled.
 */
#pragma once

#include "ui/framework/Activator.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

namespace UI {

// Activates or deactivates a scene object.
class SceneObjectActivator final : public Activator {
public:
    void SetActive(bool value) override;
    void SetRoot(Engine::SceneObject* root) { _root = root; }

    HALVO_FIELDS(SceneObjectActivator, HALVO_FIELD(_root, "_root"))

private:
    // While this is empty, SetActive does nothing.
    Engine::ObjectRef<Engine::SceneObject> _root;
};

} // namespace UI
