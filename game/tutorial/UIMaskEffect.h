#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace Engine::Render {
class Material;
}

namespace Tessalind::Tutorials::Finger {

// Feeds a highlight overlay's masking material, every late frame, with the centres, amounts and squared radii of
// its two cut-outs and its squared softness.
class UIMaskEffect : public Engine::Component {
public:
    // Resolves the property names again.
    void Init();

    HALVO_FIELDS(UIMaskEffect, HALVO_FIELD(fade, "fade"), HALVO_FIELD(canvasRenderer, "canvasRenderer"),
                 HALVO_FIELD(maskPosition, "maskPosition"), HALVO_FIELD(maskPosition1, "maskPosition1"),
                 HALVO_FIELD(fadeDuration, "fadeDuration"), HALVO_FIELD(fadeLevel, "fadeLevel"),
                 HALVO_FIELD(amount, "amount"), HALVO_FIELD(radius, "radius"), HALVO_FIELD(amount1, "amount1"),
                 HALVO_FIELD(radius1, "radius1"), HALVO_FIELD(smooth, "smooth"),
                 HALVO_FIELD(positionProperty, "positionProperty"), HALVO_FIELD(amountProperty, "amountProperty"),
                 HALVO_FIELD(radiusProperty, "radiusProperty"), HALVO_FIELD(positionProperty1, "positionProperty1"),
                 HALVO_FIELD(amountProperty1, "amountProperty1"), HALVO_FIELD(radiusProperty1, "radiusProperty1"),
                 HALVO_FIELD(smoothProperty, "smoothProperty"))

    // Authored; fade, fadeDuration and fadeLevel are read by nothing.
    Engine::ObjectRef<Engine::UI::Image> fade;
    // The graphic whose material is driven.
    Engine::ObjectRef<Engine::UI::Graphic> canvasRenderer;
    Engine::ObjectRef<Engine::Transform> maskPosition;
    Engine::ObjectRef<Engine::Transform> maskPosition1;
    float fadeDuration = 0.5f;
    float fadeLevel = 0.5f;
    float amount = 0.0f;
    float radius = 384.0f;
    float amount1 = 0.0f;
    float radius1 = 384.0f;
    float smooth = 256.0f;
    std::string positionProperty = "_Position";
    std::string amountProperty = "_Amount";
    std::string radiusProperty = "_Radius";
    std::string positionProperty1 = "_Position1";
    std::string amountProperty1 = "_Amount1";
    std::string radiusProperty1 = "_Radius1";
    std::string smoothProperty = "_Smooth";

protected:
    void Awake() override { Init(); }
    void LateUpdate() override;

private:
    // Materials name their properties, so a resolved property is its name as it stood at the last Init.
    std::string _positionPropertyId;
    std::string _amountPropertyId;
    std::string _radiusPropertyId;
    std::string _positionProperty1Id;
    std::string _amountProperty1Id;
    std::string _radiusProperty1Id;
    std::string _smoothPropertyId;
    std::shared_ptr<Engine::Render::Material> _material;
};

} // namespace Tessalind::Tutorials::Finger
