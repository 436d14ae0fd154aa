#pragma once

#include "platform/engine/Component.h"

namespace UI::Utils {

// Scales a widget once, when it starts, by the reference aspect ratio over the screen's: it shrinks on wider
// screens and grows on narrower ones.
class WidgetScaler : public Engine::Component {
public:
    // Editor values.
    void SetUseWhenMore(bool use) { _useWhenMore = use; }
    void SetUseWhenLess(bool use) { _useWhenLess = use; }
    void SetBaseRatio(float ratio) { _baseRatio = ratio; }

protected:
    void Start() override;

private:
    bool _useWhenMore = true;
    bool _useWhenLess = true;
    float _baseRatio = 0.0f;
};

} // namespace UI::Utils
