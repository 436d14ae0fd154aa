/*
 * Turns an item type into an item ID and asks the map's checkers whether the operation was done to
 * that item. Both questions go to the same checkers object, reached through the helper from Init.
 */
#pragma once

#include "data/models/ItemType.h"
#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/OperationItemType.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// True once the first item of `_itemType` has had `_operationType` done to it (unlocked, equipped).
class OperationItemChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_tutorialHelper);
        // The ID is looked up on every Check. When no item has the type it is the empty string,
        // which is passed on as it is.
        return checkers && checkers->CheckOperationItem(checkers->GetItemIDByItemType(_itemType), _operationType);
    }

    HALVO_FIELDS_DERIVED(OperationItemChecker, RefreshTutorialChecker, HALVO_FIELD(_itemType, "_itemType"),
                         HALVO_FIELD(_operationType, "_operationType"))

protected:
    void Init() override { _tutorialHelper = GetComponentInParent<ITutorialHelper>(); }

private:
    Metagame::MetagameTablesData::ItemType _itemType{};
    OperationItemType _operationType = OperationItemType::Unlock;
    Engine::ObjectRef<ITutorialHelper> _tutorialHelper;
};

} // namespace Game::Tutorial
