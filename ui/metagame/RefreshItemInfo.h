#pragma once

#include "data/views/BaseRefreshInfo.h"

#include "data/models/EntityType.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::Metagame {

// A count for a counter view: a currency held, or a storage limit.
class RefreshItemInfo : public ::Metagame::BaseRefreshInfo {
public:
    RefreshItemInfo(std::string id, ::Metagame::EntityType itemType, std::int32_t value)
        : ItemID(std::move(id))
        , ItemEntityType(itemType)
        , Value(value) {}

    std::string ItemID;
    ::Metagame::EntityType ItemEntityType;
    std::int32_t Value;
};

} // namespace UI::Metagame
