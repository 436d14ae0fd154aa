#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace UI::Elements {

// A helper-charge button: a radial fill that makes it pressable once full, and the charges left. A press takes
// the charge (the button goes off) and runs the activation.
class HelperButton : public Engine::Component {
public:
    void SetActivateHelperSetActivateHelperAction(Runtime::Delegate<void()> activateHelper);
    void RefreshHelper(float fillAmount, std::int32_t _helperCount);

    HALVO_FIELDS(HelperButton, HALVO_FIELD(_helperBackground, "_helperBackground"), HALVO_FIELD(_helper, "_helper"),
                 HALVO_FIELD(_countText, "_countText"))

protected:
    void Start() override;

private:
    Engine::ObjectRef<Engine::UI::Image> _helperBackground;
    Engine::ObjectRef<Engine::UI::Button> _helper;
    Engine::ObjectRef<Engine::UI::Text> _countText;
};

} // namespace UI::Elements
