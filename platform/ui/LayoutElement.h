#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Rect.h"

namespace Engine::UI {

// Sizes a layout group reads for its child: minimum, preferred and flexible (its share of the space left over).
// A negative value is unset: the child's own layout (a layout group on it) or 0 applies. An element that
// ignores layout is left where it is and takes no space.
class LayoutElement : public Engine::Component {
public:
    LayoutElement() = default;

    float minWidth() const { return _min.x; }
    void SetMinWidth(float value) { _min.x = value; }
    float minHeight() const { return _min.y; }
    void SetMinHeight(float value) { _min.y = value; }
    float preferredWidth() const { return _preferred.x; }
    void SetPreferredWidth(float value) { _preferred.x = value; }
    float preferredHeight() const { return _preferred.y; }
    void SetPreferredHeight(float value) { _preferred.y = value; }
    float flexibleWidth() const { return _flexible.x; }
    void SetFlexibleWidth(float value) { _flexible.x = value; }
    float flexibleHeight() const { return _flexible.y; }
    void SetFlexibleHeight(float value) { _flexible.y = value; }
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

    float minSize(Axis axis) const { return Along(_min, axis); }
    float preferredSize(Axis axis) const { return Along(_preferred, axis); }
    float flexibleSize(Axis axis) const { return Along(_flexible, axis); }

private:
    Engine::Vector2 _min{-1.0f, -1.0f};
    Engine::Vector2 _preferred{-1.0f, -1.0f};
    Engine::Vector2 _flexible{-1.0f, -1.0f};
    bool _ignoreLayout = false;
};

} // namespace Engine::UI
