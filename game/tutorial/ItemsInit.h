#pragma once

#include "data/models/ItemType.h"
#include "game/tutorial/ITutorialGameController.h"
#include "game/tutorial/TutorialStepInit.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Tutorial {

// Makes sure the player has something of `_itemType` (a bomb, a potion) for the step that teaches it: when they
// hold none of any such item, gives `_count` of the first one in table order, equips it and has the hero take it.
class ItemsInit : public TutorialStepInit {
public:
    void Init() override;

    HALVO_FIELDS(ItemsInit, HALVO_FIELD(_gameController, "_gameController"), HALVO_FIELD(_itemType, "_itemType"),
                 HALVO_FIELD(_count, "_count"))

private:
    Engine::ObjectRef<ITutorialGameController> _gameController;
    Metagame::MetagameTablesData::ItemType _itemType{};
    std::int32_t _count = 0;
};

} // namespace Game::Tutorial
