#pragma once

#include "platform/engine/Component.h"

namespace UI {

// A part that the full-screen stack switches on while its full-screen window is the topmost one, and off while
// another covers it.
class Activator : public Engine::Component {
public:
    virtual void SetActive(bool value) = 0;
};

} // namespace UI
