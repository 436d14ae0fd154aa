#pragma once

#include "data/models/ItemType.h"

#include <functional>
#include <string>
#include <utility>

namespace UI::Metagame::Windows::MainWindow::View {

// One equipment item of a slot, whose callbacks answer with the item's current state; an unset one counts as false.
struct NewsEquipItemInfo {
    NewsEquipItemInfo(std::string itemID, ::Metagame::MetagameTablesData::ItemType itemType,
                      std::function<bool()> equiped, std::function<bool()> canBeEquiped)
        : ItemID(std::move(itemID))
        , ItemType(itemType)
        , Equiped(std::move(equiped))
        , CanBeEquiped(std::move(canBeEquiped)) {}

    std::string ItemID;
    ::Metagame::MetagameTablesData::ItemType ItemType;
    std::function<bool()> Equiped;
    std::function<bool()> CanBeEquiped;
};

} // namespace UI::Metagame::Windows::MainWindow::View
