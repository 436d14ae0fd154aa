#pragma once

#include "ui/framework/Activator.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Canvas.h"

namespace UI {

// Enables or disables a canvas: a disabled canvas draws nothing and takes no input.
class CanvasActivator final : public Activator {
public:
    void SetActive(bool value) override;
    void SetCanvas(Engine::UI::Canvas* canvas) { _canvas = canvas; }

    HALVO_FIELDS(CanvasActivator, HALVO_FIELD(_canvas, "_canvas"))

private:
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
};

} // namespace UI
