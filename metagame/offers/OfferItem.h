#pragma once

#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::Offers {

// What an offer items row grants: a catalogue item and its count (an amount for consumables, the level for
// non-consumables and buildings).
class OfferItem {
public:
    OfferItem() = default;
    OfferItem(std::string itemId, int count)
        : _itemId(std::move(itemId))
        , _count(count) {}

    const std::string& id() const { return _itemId; }
    int count() const { return _count; }

    bool operator==(const OfferItem&) const = default;

    HALVO_FIELDS(OfferItem, HALVO_FIELD(_itemId, "_itemId"), HALVO_FIELD(_count, "_count"))

private:
    std::string _itemId;
    int _count = 0;
};

} // namespace Metagame::Offers
