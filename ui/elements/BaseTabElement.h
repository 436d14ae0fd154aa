#pragma once

#include "platform/engine/Component.h"

namespace UI::Elements {

// One tab of a strip; it decides how it shows whether it is selected. Every form does nothing here.
class BaseTabElement : public Engine::Component {
public:
    // At once, without animation.
    virtual void SetSelect(bool select);
    virtual void Select(bool select);
    // With a slide direction, +1 or -1.
    virtual void Select(bool select, int direction);
    // The tab's own object is inactive.
    virtual bool IsHide() const;
};

} // namespace UI::Elements
