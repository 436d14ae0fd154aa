#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Rect.h"

namespace Engine::UI {

// Sizes a layout group reads for its child: minimum, preferred and flexible (its share of the space left over).
// A negative value is unset: the child's own layout (a layout group on it) or 0 applies. An element that
// ignores layout is left where it is and takes no space.
class LayoutElement : public Engine::Component {
public:
    LayoutElement() = default;

    float minWidth() const { return _minWidth; }
    void SetMinWidth(float value) { _minWidth = value; }
    float minHeight() const { return _minHeight; }
    void SetMinHeight(float value) { _minHeight = value; }
    float preferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float preferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    float flexibleWidth() const { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { _flexibleWidth = value; }
    float flexibleHeight() const { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { _flexibleHeight = value; }
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

    float minSize(Axis axis) const { return axis == Axis::Horizontal ? _minWidth : _minHeight; }
    float preferredSize(Axis axis) const { return axis == Axis::Horizontal ? _preferredWidth : _preferredHeight; }
    float flexibleSize(Axis axis) const { return axis == Axis::Horizontal ? _flexibleWidth : _flexibleHeight; }

    HALVO_FIELDS(LayoutElement, HALVO_FIELD(_ignoreLayout, "ignoreLayout"), HALVO_FIELD(_minWidth, "minWidth"),
                 HALVO_FIELD(_minHeight, "minHeight"), HALVO_FIELD(_preferredWidth, "preferredWidth"),
                 HALVO_FIELD(_preferredHeight, "preferredHeight"), HALVO_FIELD(_flexibleWidth, "flexibleWidth"),
                 HALVO_FIELD(_flexibleHeight, "flexibleHeight"))

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
};

} // namespace Engine::UI
