/*
 * Ties a bundle and its weight to a pool, as plain data; drawing a bundle by weight is left to the
 * caller.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Chests {

// One weighted bundle of a chest pool; several rows share one pool id.
class ChestPoolData {
public:
    const std::string& PoolID() const { return _poolID; }
    void SetPoolID(std::string value) { _poolID = std::move(value); }
    // A getter despite its spelling: it returns the bundle's id, and SetSetID stores it.
    const std::string& SetID() const { return _setID; }
    void SetSetID(std::string value) { _setID = std::move(value); }
    // Also a getter; SetSetWeight is the one that writes.
    std::int32_t SetWeight() const { return _setWeight; }
    void SetSetWeight(std::int32_t value) { _setWeight = value; }

    HALVO_FIELDS(ChestPoolData, HALVO_FIELD(_poolID, "_poolID"), HALVO_FIELD(_setID, "_setID"),
                 HALVO_FIELD(_setWeight, "_setWeight"))

private:
    std::string _poolID;
    std::string _setID;
    std::int32_t _setWeight = 0;
};

} // namespace Metagame::MetagameTablesData::Chests
