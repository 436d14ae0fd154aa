#pragma once

#include "data/models/ItemType.h"
#include "game/tutorial/IMetagameController.h"
#include "game/tutorial/OperationItemType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Game::Tutorial {

// Does an item operation for the player, from a scene event (a tutorial button that acts for them): on the item
// at `_index` among the catalogue's items of `_itemType`, in table order.
class OperationItemHelper : public Engine::Component {
public:
    void OperationApply();

    HALVO_FIELDS(OperationItemHelper, HALVO_FIELD(_metagameController, "_metagameController"),
                 HALVO_FIELD(_itemType, "_itemType"), HALVO_FIELD(_operationType, "_operationType"),
                 HALVO_FIELD(_index, "_index"))

private:
    Engine::ObjectRef<IMetagameController> _metagameController;
    Metagame::MetagameTablesData::ItemType _itemType{};
    OperationItemType _operationType = OperationItemType::Unlock;
    std::int32_t _index = 0;
};

// The operation on one item: the map scene root's unlock, creation and upgrades, the inventory's equip. An
// operation outside the five does nothing.
void ApplyItemOperation(IMetagameController& controller, OperationItemType operationType, const std::string& itemID);

} // namespace Game::Tutorial
