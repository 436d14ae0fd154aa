#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Button.h"

namespace UI::Elements {

// Locks the button on its object and later gives it back the interactable state it had, so that a lock over a
// button that was already off leaves it off.
class BlockButtonHelper : public Engine::Component {
public:
    // False blocks, true unblocks; the same request twice in a row does nothing.
    void SetInteractable(bool interactable);

protected:
    void Start() override;

private:
    Engine::UI::Button* button();

    Engine::ObjectRef<Engine::UI::Button> _button;
    bool _inited = false;
    bool _oldInteractable = false;
    bool _oldButtonInteractable = false;
};

} // namespace UI::Elements
