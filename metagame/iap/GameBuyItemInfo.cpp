#include "metagame/iap/GameBuyItemInfo.h"

namespace Metagame::IAP {

void GameBuyItemInfo::Dispose() {
    static_cast<GameBuyItemCallbacks&>(*this) = {};
    // The last purchase's callbacks too, also while its refresh and fade-out still run.
    if (_inFlight)
        _inFlight->callbacks = {};
}

std::shared_ptr<GameBuyItemInfo::Purchase> GameBuyItemInfo::StartPurchase() {
    if (!Product || IsPurchasing())
        return nullptr;
    _inFlight = std::make_shared<Purchase>(
        Purchase{Product->definitionId(), BaseProdID, FromScreen, LastMissionID, *this, false});
    return _inFlight;
}

} // namespace Metagame::IAP
