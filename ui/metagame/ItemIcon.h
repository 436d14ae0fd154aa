#pragma once

#include "data/models/ItemType.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

namespace UI::Metagame::Windows::MainWindow::ChestWindow {

// The icon of one item type, as windows list them for item rows.
struct ItemIcon {
    ::Metagame::MetagameTablesData::ItemType ItemType = ::Metagame::MetagameTablesData::ItemType::Unknown;
    Engine::UI::SpriteRef Sprite;

    HALVO_FIELDS(ItemIcon, HALVO_FIELD(ItemType, "ItemType"), HALVO_FIELD(Sprite, "Sprite"))
};

} // namespace UI::Metagame::Windows::MainWindow::ChestWindow
