/*
 * Checks an operation on the item named by the tutorial manager, where the type-based checker
 * would look one up itself.
 */
#pragma once

#include "game/tutorial/OperationItemType.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True once the item of the manager's last show request has had `_operationType` done to it.
class OperationItemFakeChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const TutorialManager* manager = _tutorialManager.Get();
        const ITutorialCheckers* checkers = manager ? manager->GetTutorialCheckers() : nullptr;
        // The ID is read on every Check, so a newer show request changes which item is tested.
        return checkers && checkers->CheckOperationItem(manager->GetItemID(), _operationType);
    }

    HALVO_FIELDS_DERIVED(OperationItemFakeChecker, RefreshTutorialChecker,
                         HALVO_FIELD(_operationType, "_operationType"))

protected:
    // Looks for the concrete manager, because `ITutorialHelper` does not offer GetItemID.
    void Init() override { _tutorialManager = GetComponentInParent<TutorialManager>(); }

private:
    OperationItemType _operationType = OperationItemType::Unlock;
    Engine::ObjectRef<TutorialManager> _tutorialManager;
};

} // namespace Game::Tutorial
