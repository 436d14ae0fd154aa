#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Chests {

// One item of a chest pool's bundle; several rows share one bundle id.
class ChestPoolSetData {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    // A laboratory item's catalogue id.
    const std::string& ItemID() const { return _itemID; }
    void SetItemID(std::string value) { _itemID = std::move(value); }
    std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t value) { _count = value; }

    HALVO_FIELDS(ChestPoolSetData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_itemID, "_itemID"),
                 HALVO_FIELD(_count, "_count"))

private:
    std::string _id;
    std::string _itemID;
    std::int32_t _count = 0;
};

} // namespace Metagame::MetagameTablesData::Chests
