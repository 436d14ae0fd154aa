#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace UI::Utils {

// Widens a widget once, when it starts, on screens wider than the reference aspect ratio: its width and its local
// x grow by the screen's ratio over the reference.
class WidgetSizer : public Engine::Component {
public:
    // Editor values; narrower screens leave the widget as it is.
    void SetUseWhenMore(bool use) { _useWhenMore = use; }
    void SetUseWhenLess(bool use) { _useWhenLess = use; }
    void SetBaseRatio(float ratio) { _baseRatio = ratio; }

    HALVO_FIELDS(WidgetSizer, HALVO_FIELD(_useWhenMore, "_useWhenMore"), HALVO_FIELD(_useWhenLess, "_useWhenLess"),
                 HALVO_FIELD(_baseRatio, "_baseRatio"))

protected:
    void Start() override;

private:
    bool _useWhenMore = true;
    bool _useWhenLess = true;
    float _baseRatio = 0.0f;
};

} // namespace UI::Utils
