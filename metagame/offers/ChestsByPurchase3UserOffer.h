#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Metagame::Offers {

// Whether the chest at an index of a chests-for-purchases offer was opened.
enum class ChestsByPurchase3UserStatus : std::int32_t {
    None = 0,
    Opened = 1,
};

HALVO_ENUM(ChestsByPurchase3UserStatus, None, Opened)

// The player's progress on one chests-for-purchases offer: the amount of its currency bought and the opened
// chests.
class ChestsByPurchase3UserOffer {
public:
    ChestsByPurchase3UserOffer() = default;
    explicit ChestsByPurchase3UserOffer(std::string id)
        : _id(std::move(id)) {}

    const std::string& id() const { return _id; }
    int progress() const { return _progress; }
    const std::vector<ChestsByPurchase3UserStatus>& chestsStatus() const { return _chestsStatus; }

    // The list reaches the index and holds Opened there.
    bool IsChestOpened(int chestIndex) const;
    // Pads the list with None up to the index, then sets Opened there; a negative index changes nothing.
    void ReportChestOpened(int chestIndex);
    void IncrementProgress(int itemCount) { _progress += itemCount; }

    HALVO_FIELDS(ChestsByPurchase3UserOffer, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_progress, "_progress"),
                 HALVO_FIELD(_chestsStatus, "_chestsStatus"))

private:
    std::string _id;
    int _progress = 0;
    std::vector<ChestsByPurchase3UserStatus> _chestsStatus;
};

} // namespace Metagame::Offers
