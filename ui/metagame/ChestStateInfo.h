#pragma once

#include "data/models/EntityType.h"
#include "data/views/StateChest.h"

namespace UI::Metagame::Windows::MainWindow::View {

// The last known state of one chest slot.
struct ChestStateInfo {
    ChestStateInfo(::Metagame::EntityType entityType, ::Metagame::MetagameTablesData::Chests::StateChest stateChest)
        : StateChest(stateChest)
        , EntityType(entityType) {}

    ::Metagame::MetagameTablesData::Chests::StateChest StateChest;
    ::Metagame::EntityType EntityType;
};

} // namespace UI::Metagame::Windows::MainWindow::View
