#pragma once

#include "game/presentation/IAppFocus.h"

#include "platform/runtime/Delegate.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

#include <memory>

namespace UI::GameElements {

// Holds one move button: down when a pointer enters it, up when it leaves, so a finger sliding from one button
// onto the other lets go of the first and presses the second. A focus change while down lets go too (the up
// callback then gets no event data). Stays where it is made: its focus handler is bound to it.
class TriggerUpDown {
public:
    using Callback = Runtime::Delegate<void(const Engine::UI::BaseEventData*)>;

    TriggerUpDown(IAppFocus* appFocus, Callback downCallback, Callback upCallback);
    ~TriggerUpDown();
    TriggerUpDown(const TriggerUpDown&) = delete;
    TriggerUpDown& operator=(const TriggerUpDown&) = delete;

    // A pointer-enter entry (down) and a pointer-exit entry (up) on the trigger.
    void Subscribe(Engine::UI::EventTrigger& eventTrigger);
    bool isDowned() const { return _isDowned; }

    void Down(const Engine::UI::BaseEventData* data);
    void Up(const Engine::UI::BaseEventData* data);

private:
    void OnFocusChanged(bool focused);

    bool _isDowned = false;
    IAppFocus* _appFocus;
    Callback _downCallback;
    Callback _upCallback;
    IAppFocus::FocusHandler _focusHandler;
    // What the trigger's entries reach it through: they outlive it on the buttons and then do nothing.
    std::shared_ptr<TriggerUpDown*> _self = std::make_shared<TriggerUpDown*>(this);
};

} // namespace UI::GameElements
