#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace UI {

// Scales its rect's size by the screen's aspect ratio against `_baseRatio`, once, when it starts: by base ÷ aspect
// with direct dependence, else by aspect ÷ base; only on a screen wider (`_useWhenMore`) or narrower
// (`_useWhenLess`) than the base.
class RectTransformScaler : public Engine::Component {
public:
    HALVO_FIELDS(RectTransformScaler, HALVO_FIELD(axisX, "axisX"), HALVO_FIELD(axisY, "axisY"),
                 HALVO_FIELD(_useWhenMore, "_useWhenMore"), HALVO_FIELD(_useWhenLess, "_useWhenLess"),
                 HALVO_FIELD(_directDependence, "_directDependence"), HALVO_FIELD(_baseRatio, "_baseRatio"))

    bool axisX = true;
    bool axisY = true;

protected:
    void Start() override;

private:
    bool _useWhenMore = true;
    bool _useWhenLess = true;
    bool _directDependence = true;
    float _baseRatio = 1.0f;
};

} // namespace UI
