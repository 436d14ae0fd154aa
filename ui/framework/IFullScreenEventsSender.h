/*
 * Lets a trigger report a full-screen change without knowing who listens.
 */
#pragma once

#include "ui/framework/FullScreenEvent.h"

namespace UI {

class IFullScreenEventsSender {
public:
    virtual ~IFullScreenEventsSender() = default;
    virtual void FullScreenChanged(FullScreenEvent e) = 0;
};

} // namespace UI
