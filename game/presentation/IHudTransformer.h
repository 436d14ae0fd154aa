#pragma once

namespace UI {

// One layout of the buttons HUD: moves the HUD's elements onto its anchors. Implemented by the HUD's
// HudTransformer component (HUD views, issue P3).
class IHudTransformer {
public:
    virtual ~IHudTransformer() = default;
    virtual void SetHudTransform() = 0;
};

} // namespace UI
