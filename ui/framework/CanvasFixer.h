#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/CanvasScaler.h"

namespace UI {

// Once, when created: screens wider than `_ratio` (width / height) scale the canvas by its height, others by its
// width.
class CanvasFixer final : public Engine::Component {
public:
    void SetCanvasScaler(Engine::UI::CanvasScaler* canvasScaler) { _canvasScaler = canvasScaler; }
    void SetRatio(float ratio) { _ratio = ratio; }

    HALVO_FIELDS(CanvasFixer, HALVO_FIELD(_canvasScaler, "_canvasScaler"), HALVO_FIELD(_ratio, "_ratio"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::UI::CanvasScaler> _canvasScaler;
    float _ratio = 0.0f;
};

} // namespace UI
