#pragma once

#include "game/presentation/WarningView.h"
#include "ui/utils/IWarningManager.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::GameElements {

// The battle HUD's warnings: one at a time, the newest wins.
class WarningManager : public Engine::Component, public Utils::IWarningManager {
public:
    // Shows the views of that type and fades out every other open one; empty entries are skipped.
    void ShowWarning(Utils::WarningType warningType) override;
    void ShowNoSuperAttackWarning() { ShowWarning(Utils::WarningType::NoSuperAttack); }

    HALVO_FIELDS(WarningManager, HALVO_FIELD(_warningViews, "_warningViews"))

private:
    std::vector<Engine::ObjectRef<WarningView>> _warningViews;
};

} // namespace UI::GameElements
