#pragma once

#include "game/tutorial/PushCheckType.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/KeyCode.h"

namespace Game::Tutorial {

// True while its button counts as pushed, by `_pushCheckType`: DownUp while it is held, Down from the first press
// on, Up from the first release after a press on; or while `_key` is held (read every frame while enabled).
class PushButtonRefreshChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return _pressedButton || _pressedKey; }
    // The button's pointer events.
    void OnButtonDown(Engine::UI::BaseEventData& eventData);
    void OnButtonUp(Engine::UI::BaseEventData& eventData);

    HALVO_FIELDS_DERIVED(PushButtonRefreshChecker, RefreshTutorialChecker, HALVO_FIELD(_button, "_button"),
                         HALVO_FIELD(_key, "_key"), HALVO_FIELD(_pushCheckType, "_pushCheckType"),
                         HALVO_FIELD(_pressedButton, "_pressedButton"), HALVO_FIELD(_pressedKey, "_pressedKey"))

protected:
    void Init() override;
    void Update() override;

private:
    // With an event trigger beside it.
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::UI::KeyCode _key = Engine::UI::KeyCode::None;
    PushCheckType _pushCheckType = PushCheckType::DownUp;
    bool _pressedButton = false;
    bool _pressedKey = false;
    // With Up: the button went down, so its next release counts.
    bool _buttonWentDown = false;
};

} // namespace Game::Tutorial
