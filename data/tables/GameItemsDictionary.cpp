/*
 * Keeps the entries in a vector for their order and a map from id to vector position for lookup;
 * Set updates both together.
 */
#include "data/tables/GameItemsDictionary.h"

#include <utility>

namespace Metagame::MetagameTablesData {

GameItemsDictionary::GameItem* GameItemsDictionary::Find(std::string_view id) const {
    const auto found = _indexes.find(id);
    return found == _indexes.end() ? nullptr : _values[found->second];
}

void GameItemsDictionary::Set(GameItem& item) {
    // The size before the push is the new entry's position. The key is a copy of the id, so a
    // later SetID on the item doesn't move its entry.
    const auto [found, added] = _indexes.try_emplace(item.ID(), _values.size());
    if (added) {
        _values.push_back(&item);
    } else {
        _values[found->second] = &item;
    }
}

GameItemsDictionary::GameItem& GameItemsDictionary::Add(std::string id, std::string name,
                                                        MetagameTablesData::ItemType itemType) {
    // The item sits behind its own pointer, so its address holds while _owned grows. If a later
    // Set replaces it, it still lives until Clear.
    GameItem& item = *_owned.emplace_back(std::make_unique<GameItem>(std::move(id), std::move(name), itemType));
    Set(item);
    return item;
}

void GameItemsDictionary::Clear() {
    _values.clear();
    _indexes.clear();
    _owned.clear();
}

} // namespace Metagame::MetagameTablesData
