#pragma once

#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine::UI {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Sets the scale factor of the root canvas on its object, when enabled and every frame. With
// ScaleWithScreenSize the factor blends, on a logarithmic scale, the screen's ratio to the reference
// resolution in width (match 0) and in height (match 1).
class CanvasScaler final : public UIBehaviour {
public:
    CanvasScaler() = default;

    ScaleMode uiScaleMode() const { return _mode; }
    void SetUiScaleMode(ScaleMode mode) { _mode = mode; }
    // The factor of ConstantPixelSize.
    float scaleFactor() const { return _constantFactor; }
    void SetScaleFactor(float factor) { _constantFactor = factor; }
    Engine::Vector2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Engine::Vector2 resolution) { _referenceResolution = resolution; }
    float matchWidthOrHeight() const { return _match; }
    // Clamped to 0..1.
    void SetMatchWidthOrHeight(float match);

    float ComputeScaleFactor() const;
    // Applies the factor to the canvas now; nothing without a root canvas on this object.
    void Refresh();

    // "uiScaleMode" is the ScaleMode's value (1: ScaleWithScreenSize).
    HALVO_FIELDS(CanvasScaler, HALVO_FIELD(_mode, "uiScaleMode"), HALVO_FIELD(_constantFactor, "scaleFactor"),
                 HALVO_FIELD(_referenceResolution, "referenceResolution"), HALVO_FIELD(_match, "matchWidthOrHeight"))

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    ScaleMode _mode = ScaleMode::ConstantPixelSize;
    float _constantFactor = 1.0f;
    Engine::Vector2 _referenceResolution{800.0f, 600.0f};
    float _match = 0.0f;
};

} // namespace Engine::UI
