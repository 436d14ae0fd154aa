#pragma once

#include "services/ads/AdsShowResult.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

// A screen with one button that shows a rewarded video and says whether the player earned the reward.
class HalvoAdsExample final : public Engine::Component {
public:
    HalvoAdsExample(Engine::UI::Button* button, Engine::UI::Text* message)
        : _button(button)
        , _message(message) {}

    // The message for a show's result; other results leave it empty.
    static std::string MessageFor(Halvo::Ads::AdsShowResult result);

protected:
    // Starts the adverts facade and listens to the button.
    void Awake() override;

private:
    Engine::Task<> OnButtonClick();

    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<Engine::UI::Text> _message;
};
