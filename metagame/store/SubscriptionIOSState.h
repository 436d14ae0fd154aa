#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedText.h"

namespace Metagame::Store {

class SubscriptionIOSConfig;

// The iOS footer of the subscription window: the privacy and terms-of-use buttons and the store's text.
class SubscriptionIOSState : public Engine::Component {
public:
    // A missing config leaves the footer as it was.
    void Init(const SubscriptionIOSConfig* config);

    void SetParts(Engine::UI::Button* privacyButton, Engine::UI::Button* termOfUseButton,
                  Engine::UI::LocalizedText* text) {
        _privacyButton = privacyButton;
        _termOfUseButton = termOfUseButton;
        _text = text;
    }

    HALVO_FIELDS(SubscriptionIOSState, HALVO_FIELD(_privacyButton, "_privacyButton"),
                 HALVO_FIELD(_termOfUseButton, "_termOfUseButton"), HALVO_FIELD(_text, "_text"))

private:
    Engine::ObjectRef<Engine::UI::Button> _privacyButton;
    Engine::ObjectRef<Engine::UI::Button> _termOfUseButton;
    Engine::ObjectRef<Engine::UI::LocalizedText> _text;
};

} // namespace Metagame::Store
