#pragma once

#include "data/views/IUnlockInfo.h"

#include "data/models/ItemType.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// One item that is unlocked and not yet opened.
struct NewsItemInfo {
    NewsItemInfo(std::string itemID, ::Metagame::MetagameTablesData::ItemType itemType)
        : ItemID(std::move(itemID))
        , ItemType(itemType) {}

    std::string ItemID;
    ::Metagame::MetagameTablesData::ItemType ItemType;
};

// Keeps one entry per item id while the record is unlocked and not opened, none otherwise.
inline void UpdateNewsItems(std::vector<NewsItemInfo>& items, const ::Metagame::IUnlockInfo& record) {
    const std::string id = record.GetID();
    if (record.IsUnlockAndNotOpened()) {
        if (std::none_of(items.begin(), items.end(), [&](const NewsItemInfo& item) { return item.ItemID == id; }))
            items.emplace_back(id, record.GetItemType());
        return;
    }
    std::erase_if(items, [&](const NewsItemInfo& item) { return item.ItemID == id; });
}

} // namespace UI::Metagame::Windows::MainWindow::View
