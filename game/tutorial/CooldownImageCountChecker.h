#pragma once

#include "game/tutorial/TutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "ui/utils/CooldownImageCountView.h"

namespace Game::Tutorial {

// Fires every frame, while enabled, that its counter view shows a count (1 or more).
class CooldownImageCountChecker : public TutorialChecker {
public:
    // Also bound to scene events: fires while enabled, whatever the count.
    void Finish() {
        if (enabled())
            InvokeFinishAction();
    }

    HALVO_FIELDS(CooldownImageCountChecker, HALVO_FIELD(_view, "_view"))

protected:
    void Update() override {
        if (const UI::Utils::CooldownImageCountView* view = _view.Get(); view && !view->IsEmpty())
            InvokeFinishAction();
    }

private:
    Engine::ObjectRef<UI::Utils::CooldownImageCountView> _view;
};

} // namespace Game::Tutorial
