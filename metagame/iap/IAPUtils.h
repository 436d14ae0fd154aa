#pragma once

#include "metagame/iap/GameBuyItemInfo.h"
#include "metagame/iap/GameProductInfo.h"
#include "metagame/iap/IIAPHost.h"

#include <memory>
#include <string>

namespace Metagame {
class GameProgressModel;
}

namespace Metagame::IAP {

// The product list and purchases of real-money products through the store service. Each request starts an
// asynchronous run and returns at once; results come only through the request's callbacks, on the frame thread.
// Stateless: what a run needs it holds itself.
class IAPUtils {
public:
    IAPUtils() = delete;

    // Over the global data root and the game's analytics.
    static void GetProducts(GameProductInfo& gameProductInfo);
    static void BuyItem(GameBuyItemInfo& gameBuyItemInfo);
    // The running game's services, as the requests without a host use them.
    static std::shared_ptr<IIAPHost> RunningGame();
    // Over the given services.
    static void GetProducts(GameProductInfo& gameProductInfo, std::shared_ptr<IIAPHost> host);
    static void BuyItem(GameBuyItemInfo& gameBuyItemInfo, std::shared_ptr<IIAPHost> host);

    // What callers put into a purchase: the table's base product id, or its product id when that is empty;
    static std::string GetBaseProdID(const std::string& baseProductID, const std::string& productID);
    // the last finished story mission, or empty.
    static std::string GetLastMissionID(const GameProgressModel* progress);
};

} // namespace Metagame::IAP
