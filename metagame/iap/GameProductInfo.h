#pragma once

#include "data/tables/IBillingProduct.h"

#include <functional>
#include <memory>
#include <vector>

namespace Metagame::IAP {

// The callbacks of one product-list request, each optional.
struct GameProductCallbacks {
    using Products = std::vector<std::shared_ptr<const IBillingProduct>>;

    // Once the connectivity check has answered, whatever the answer.
    std::function<void()> ResponceAction;
    // With the store's product list.
    std::function<void(const Products&)> SuccsessAction;
    std::function<void()> NoInternetAction;
};

// The callbacks of a caller's product-list requests; the caller keeps one and reuses it. A request runs with the
// callbacks set when it started; Dispose (and destruction) clears them, those of requests still waiting included.
class GameProductInfo : public GameProductCallbacks {
public:
    GameProductInfo() = default;
    GameProductInfo(const GameProductInfo&) = delete;
    GameProductInfo& operator=(const GameProductInfo&) = delete;
    ~GameProductInfo() { Dispose(); }

    void Dispose();

    // The callbacks as they stand, for a request starting now; Dispose reaches them while the request waits.
    std::shared_ptr<GameProductCallbacks> StartRequest();

private:
    std::vector<std::weak_ptr<GameProductCallbacks>> _requests;
};

} // namespace Metagame::IAP
