/*
 * Runs one configured operation on the item the tutorial manager names, through the same
 * ApplyItemOperation that the index-based helper uses. It needs no configuration tables, since the
 * ID comes ready from the manager.
 */
#pragma once

#include "game/tutorial/IMetagameController.h"
#include "game/tutorial/OperationItemHelper.h"
#include "game/tutorial/OperationItemType.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// Does an item operation for the player, from a scene event, on the item of the manager's last show request.
class OperationItemFakeHelper : public Engine::Component {
public:
    void OperationApply() {
        IMetagameController* controller = _metagameController.Get();
        const TutorialManager* manager = _tutorialManager.Get();
        // With either reference unset the event does nothing. The item ID is read at the moment of
        // the call, so the latest show request decides the item.
        if (controller && manager)
            ApplyItemOperation(*controller, _operationType, manager->GetItemID());
    }

    HALVO_FIELDS(OperationItemFakeHelper, HALVO_FIELD(_metagameController, "_metagameController"),
                 HALVO_FIELD(_operationType, "_operationType"), HALVO_FIELD(_tutorialManager, "_tutorialManager"))

private:
    Engine::ObjectRef<IMetagameController> _metagameController;
    OperationItemType _operationType = OperationItemType::Unlock;
    Engine::ObjectRef<TutorialManager> _tutorialManager;
};

} // namespace Game::Tutorial
