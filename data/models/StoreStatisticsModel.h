#pragma once

#include "data/models/PayingPlayerType.h"
#include "platform/runtime/Record.h"

namespace Metagame {

// Whether the player has paid real money, saved.
class StoreStatisticsModel {
public:
    // After a successful real-money purchase.
    void PlayerPay() { _payingPlayerType = PayingPlayerType::Paid; }
    void Clear() { _payingPlayerType = PayingPlayerType::Free; }
    PayingPlayerType GetPayingPlayerType() const { return _payingPlayerType; }

    bool operator==(const StoreStatisticsModel&) const = default;

    HALVO_FIELDS(StoreStatisticsModel, HALVO_FIELD(_payingPlayerType, "_payingPlayerType"))

private:
    PayingPlayerType _payingPlayerType = PayingPlayerType::Free;
};

} // namespace Metagame
