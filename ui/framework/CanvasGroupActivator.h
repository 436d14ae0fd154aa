#pragma once

#include "ui/framework/Activator.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/CanvasGroup.h"

namespace UI {

// Shows a canvas group with input (alpha 1), or hides it without input (alpha 0).
class CanvasGroupActivator final : public Activator {
public:
    void SetActive(bool value) override;
    void SetCanvasGroup(Engine::UI::CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

    HALVO_FIELDS(CanvasGroupActivator, HALVO_FIELD(_canvasGroup, "_canvasGroup"))

private:
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
};

} // namespace UI
