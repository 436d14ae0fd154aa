#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/views/StateChest.h"

namespace Metagame::Chests {

// The view record of one chest slot, pushed for the slot's entity type.
class ChestSlotInfo : public BaseRefreshInfo {
public:
    ChestSlotInfo() = default;
    explicit ChestSlotInfo(MetagameTablesData::Chests::StateChest state)
        : State(state) {}

    MetagameTablesData::Chests::StateChest State = MetagameTablesData::Chests::StateChest::Empty;
};

} // namespace Metagame::Chests
