/*
 * Hands each product-list request a shared copy of the caller's callbacks and remembers it weakly,
 * so Dispose can empty copies still in use without keeping finished ones alive.
 */
#include "metagame/iap/GameProductInfo.h"

#include <algorithm>

namespace Metagame::IAP {

void GameProductInfo::Dispose() {
    static_cast<GameProductCallbacks&>(*this) = {};
    for (const std::weak_ptr<GameProductCallbacks>& request : _requests)
        if (const std::shared_ptr<GameProductCallbacks> waiting = request.lock())
            *waiting = {};
    _requests.clear();
}

std::shared_ptr<GameProductCallbacks> GameProductInfo::StartRequest() {
    // Drops the entries of finished requests, so the list of a reused object stays short.
    std::erase_if(_requests, [](const std::weak_ptr<GameProductCallbacks>& request) { return request.expired(); });
    auto callbacks = std::make_shared<GameProductCallbacks>(*this);
    _requests.push_back(callbacks);
    return callbacks;
}

} // namespace Metagame::IAP
