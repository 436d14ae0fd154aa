#pragma once

#include "platform/engine/Component.h"

namespace UI::Utils {

// Widens a widget once, when it starts, on screens wider than the reference aspect ratio: its width and its local
// x grow by the screen's ratio over the reference.
class WidgetSizer : public Engine::Component {
public:
    // Editor values; narrower screens leave the widget as it is.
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
