#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace Metagame::Store {

class SubscriptionAndroidConfig;

// The Android footer of the subscription window: the privacy-policy button.
class SubscriptionAndroidState : public Engine::Component {
public:
    // The button opens the config's privacy address; a missing config leaves it as it was.
    void Init(const SubscriptionAndroidConfig* config);

    void SetPrivacyButton(Engine::UI::Button* button) { _privacyButton = button; }

    HALVO_FIELDS(SubscriptionAndroidState, HALVO_FIELD(_privacyButton, "_privacyButton"))

private:
    Engine::ObjectRef<Engine::UI::Button> _privacyButton;
};

} // namespace Metagame::Store
