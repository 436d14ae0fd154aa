/*
 * Queues redraws of inventory entries and spreads them over frames. The SetModified overloads put
 * entries into _itemRefreshers through Enqueue, RefreshItems takes a limited number from the
 * front, and Redraw calls the refreshers registered for the entry's item type.
 * _currencyRefreshCount tracks currency refreshes queued in currency order, so that other items
 * can be placed ahead of them. RefreshItemsByType bypasses the queue and calls the refreshers at
 * once.
 */
#include "data/inventory/Inventory.h"

#include "data/tables/MetagameDataUtils.h"

#include <algorithm>

namespace Metagame::Inventory {

using MetagameTablesData::MetagameDataUtils;

namespace {

// Entries redrawn per frame.
constexpr std::size_t RefreshesPerFrame = 30;

} // namespace

// Refreshers of one type run in the order they were registered. Empty ones are dropped here, which
// is why the callers invoke them without a check.
void Inventory::RegisterRefrefreshByItemType(ItemType itemType, Refresher refresher) {
    if (refresher) {
        _refresherMap[itemType].push_back(std::move(refresher));
    }
}

void Inventory::Redraw(const EntryPtr& entry) {
    if (entry == nullptr) {
        return;
    }
    GameItem* item = CatalogueItemOrWarn(*entry);
    if (item == nullptr) {
        return;
    }
    const auto found = _refresherMap.find(item->GetItemType());
    if (found == _refresherMap.end()) {
        return;
    }
    // A copy: a refresher may register another.
    const std::vector<Refresher> refreshers = found->second;
    for (const Refresher& refresher : refreshers) {
        refresher(entry.get(), item);
    }
}

// Walks the catalogue rather than the held entries, so a refresher must cope with a null entry for
// an item the player does not have.
void Inventory::RefreshItemsByType(ItemType itemType) {
    if (_metagameData == nullptr) {
        return;
    }
    for (GameItem* item : _metagameData->GetGameItems()) {
        if (item->GetItemType() != itemType) {
            continue;
        }
        // Looked up anew for each item, so a refresher registered while one item is handled is
        // already called for the next.
        const auto found = _refresherMap.find(itemType);
        if (found == _refresherMap.end()) {
            continue;
        }
        const std::vector<Refresher> refreshers = found->second;
        InventoryItem* entry = GetItem(item->ID());
        for (const Refresher& refresher : refreshers) {
            refresher(entry, item);
        }
    }
}

bool Inventory::IsCurrencyEntry(const InventoryItem* entry) const {
    return _currencyItems && std::any_of(_currencyItems->begin(), _currencyItems->end(),
                                         [entry](const auto& pair) { return pair.second.get() == entry; });
}

void Inventory::Enqueue(const EntryPtr& entry, bool useCurrencyOrder) {
    if (entry == nullptr || !_currencyItems) {
        return;
    }
    QueuedRefresh queued{entry->ID(), [this, entry] { Redraw(entry); }};
    if (!useCurrencyOrder) {
        _itemRefreshers.push_back(std::move(queued));
        return;
    }
    if (IsCurrencyEntry(entry.get())) {
        ++_currencyRefreshCount;
        _itemRefreshers.push_back(std::move(queued));
        return;
    }
    // Inserts ahead of the counted currency refreshes: with 5 queued and a count of 2, the
    // position is 3. The min keeps the unsigned subtraction from wrapping below zero.
    const std::size_t position = _itemRefreshers.size() - std::min(_currencyRefreshCount, _itemRefreshers.size());
    _itemRefreshers.insert(_itemRefreshers.begin() + static_cast<std::ptrdiff_t>(position), std::move(queued));
}

void Inventory::SetModified(InventoryItem* item, bool useCurrencyOrder) {
    Enqueue(Shared(item), useCurrencyOrder);
}

// With onlyOnce, an id already waiting is not queued again; without it, the same entry can wait
// several times.
void Inventory::SetModified(std::string_view id, bool onlyOnce) {
    if (onlyOnce && std::any_of(_itemRefreshers.begin(), _itemRefreshers.end(),
                                [id](const QueuedRefresh& queued) { return queued.id == id; })) {
        return;
    }
    Enqueue(SharedById(id), false);
}

// Starts a new batch: refreshes still waiting are dropped, and the count is reset together with
// the queue it describes. Items A, currency C and B are then queued as A, B, C.
void Inventory::SetModified(const std::vector<InventoryItem*>& items) {
    _itemRefreshers.clear();
    _currencyRefreshCount = 0;
    for (InventoryItem* item : items) {
        SetModified(item, true);
    }
}

void Inventory::SetModified(HeroType heroType) {
    if (heroType != HeroType::Alesha && heroType != HeroType::Dobrynya && heroType != HeroType::Ilya) {
        return;
    }
    // A copy: queueing never changes the list, but the ids are looked up again.
    const InventoryModel::ItemList items = _inventoryModel.Items();
    for (const EntryPtr& entry : items) {
        const GameItem* item = CatalogueItem(*entry);
        if (item != nullptr && MetagameDataUtils::IsEquipment(item->GetItemType()) &&
            MetagameDataUtils::GetHeroTypeByItemType(item->GetItemType()) == heroType) {
            SetModified(entry->ID(), false);
        }
    }
}

void Inventory::RefreshItems() {
    if (_itemRefreshers.empty()) {
        return;
    }
    // Over the live queue: a refresh queued by a refresher within the first positions runs in this frame too.
    for (std::size_t index = 0; index < RefreshesPerFrame && index < _itemRefreshers.size(); ++index) {
        // The action is copied out of the queue because running it may queue more refreshes, and
        // the vector may then move its elements.
        const std::function<void()> action = _itemRefreshers[index].action;
        if (action) {
            action();
        }
    }
    // The size is read again because the queue may have grown during the loop. With 40 queued, 30
    // run and 10 stay for the next frame.
    const std::size_t drained = std::min(RefreshesPerFrame, _itemRefreshers.size());
    _itemRefreshers.erase(_itemRefreshers.begin(), _itemRefreshers.begin() + static_cast<std::ptrdiff_t>(drained));
    _currencyRefreshCount = std::min(_currencyRefreshCount, _itemRefreshers.size());
}

} // namespace Metagame::Inventory
