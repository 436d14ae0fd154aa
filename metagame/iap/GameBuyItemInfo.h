#pragma once

#include "data/tables/IBillingProduct.h"

#include "platform/engine/ObjectRef.h"

#include <functional>
#include <memory>
#include <string>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::IAP {

// The callbacks of a purchase, each optional and without arguments.
struct GameBuyItemCallbacks {
    std::function<void()> SuccsessAction;
    std::function<void()> FailureAction;
    std::function<void()> UserCancelAction;
    std::function<void()> RefreshAction;
    std::function<void()> FadeinAction;
    std::function<void()> FadeoutAction;
};

// A caller's purchase request, kept by the caller and reused for each purchase. A purchase runs with what the
// request held when it started, and a request takes no second purchase while one waits for the store. Dispose
// (and destruction) clears the callbacks, those of the waiting purchase included.
class GameBuyItemInfo : public GameBuyItemCallbacks {
public:
    GameBuyItemInfo() = default;
    GameBuyItemInfo(const GameBuyItemInfo&) = delete;
    GameBuyItemInfo& operator=(const GameBuyItemInfo&) = delete;
    ~GameBuyItemInfo() { Dispose(); }

    // What to buy: the purchase uses its definition id.
    std::shared_ptr<const IBillingProduct> Product;
    // The table's product id, reported as the base item.
    std::string BaseProdID;
    // The screen the purchase came from, or empty.
    std::string FromScreen;
    std::string LastMissionID;
    // Carried with the request; the purchase does not read it.
    Engine::ObjectRef<UI::Metagame::MetaGameUIController> MetaGameUIController;

    // Clears the six callbacks; the other fields stay.
    void Dispose();

    // What one purchase runs with.
    struct Purchase {
        std::string ProductID;
        std::string BaseProdID;
        std::string FromScreen;
        std::string LastMissionID;
        GameBuyItemCallbacks callbacks;
        bool finished = false;
    };
    // A purchase started from this request waits for its answer.
    bool IsPurchasing() const { return _inFlight && !_inFlight->finished; }
    // The purchase of the product as the request stands; null without a product or while one waits.
    std::shared_ptr<Purchase> StartPurchase();

private:
    std::shared_ptr<Purchase> _inFlight;
};

} // namespace Metagame::IAP
