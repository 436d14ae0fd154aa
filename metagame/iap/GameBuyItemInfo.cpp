#include "metagame/iap/GameBuyItemInfo.h"

namespace Metagame::IAP {

namespace {

template <class... Callbacks> void Clear(Callbacks&... callbacks) {
    ((callbacks = nullptr), ...);
}

} // namespace

void GameBuyItemInfo::Dispose() {
    Clear(SuccsessAction, FailureAction, UserCancelAction, RefreshAction, FadeinAction, FadeoutAction);
    // The last purchase's callbacks too, also while its refresh and fade-out still run.
    if (_inFlight)
        Clear(_inFlight->SuccsessAction, _inFlight->FailureAction, _inFlight->UserCancelAction,
              _inFlight->RefreshAction, _inFlight->FadeinAction, _inFlight->FadeoutAction);
}

std::shared_ptr<GameBuyItemInfo::Purchase> GameBuyItemInfo::StartPurchase() {
    if (!Product || IsPurchasing())
        return nullptr;
    _inFlight = std::make_shared<Purchase>(Purchase{Product->definitionId(), BaseProdID, FromScreen, LastMissionID,
                                                    SuccsessAction, FailureAction, UserCancelAction, RefreshAction,
                                                    FadeinAction, FadeoutAction});
    return _inFlight;
}

} // namespace Metagame::IAP
