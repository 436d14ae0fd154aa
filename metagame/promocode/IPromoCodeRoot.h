#pragma once

#include <string>

namespace Data {
class GlobalData;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::PromoCode {

// What the promo codes use of the map scene root. Implemented by that root.
class IPromoCodeRoot {
public:
    virtual ~IPromoCodeRoot() = default;
    // Pays the item's current upgrade price and raises it one level.
    virtual void UpgradeItem(const std::string& id) = 0;
    // None before the root found it.
    virtual Data::GlobalData* GetGlobalData() const = 0;
    // None before the tables are loaded.
    virtual const MetagameTablesData::MetagameData* GetMetagameData() const = 0;
};

} // namespace Metagame::PromoCode
