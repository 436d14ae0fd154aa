#pragma once

#include "game/tutorial/TutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"

namespace Game::Tutorial {

// Fires when the pointer goes down on its event trigger while the checker is enabled.
class PushEventTriggerChecker : public TutorialChecker {
public:
    // Also bound to scene events.
    void Finish() {
        if (enabled())
            InvokeFinishAction();
    }

    HALVO_FIELDS(PushEventTriggerChecker, HALVO_FIELD(_trigger, "_trigger"))

protected:
    void Init() override {
        if (Engine::UI::EventTrigger* trigger = _trigger.Get())
            trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
                .callback.AddListener(WhileAlive(this, &PushEventTriggerChecker::OnPointerDown));
    }

private:
    void OnPointerDown(Engine::UI::BaseEventData&) { Finish(); }

    Engine::ObjectRef<Engine::UI::EventTrigger> _trigger;
};

} // namespace Game::Tutorial
