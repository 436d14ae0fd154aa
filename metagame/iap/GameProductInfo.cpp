#include "metagame/iap/GameProductInfo.h"

#include <algorithm>

namespace Metagame::IAP {

void GameProductInfo::Dispose() {
    ResponceAction = nullptr;
    SuccsessAction = nullptr;
    NoInternetAction = nullptr;
    for (const std::weak_ptr<Callbacks>& request : _requests)
        if (const std::shared_ptr<Callbacks> waiting = request.lock())
            *waiting = {};
    _requests.clear();
}

std::shared_ptr<GameProductInfo::Callbacks> GameProductInfo::StartRequest() {
    std::erase_if(_requests, [](const std::weak_ptr<Callbacks>& request) { return request.expired(); });
    auto callbacks = std::make_shared<Callbacks>(Callbacks{ResponceAction, SuccsessAction, NoInternetAction});
    _requests.push_back(callbacks);
    return callbacks;
}

} // namespace Metagame::IAP
