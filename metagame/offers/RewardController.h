#pragma once

#include "metagame/offers/IRewardWindow.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/RedirectMapping.h"

#include "core/asyncs/Promise.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Delegate.h"

#include <optional>
#include <vector>

namespace Metagame::Offers {

// The one entry for showing what an offer granted: the player-helper window, the building dialog or the reward
// window, chosen by the items.
class RewardController : public Engine::Component, public IRewardWindow {
public:
    // `ownedItems` are the granted items the player already owned. Virtual so that the pages' tests can watch it.
    virtual Halvo::Core::Asyncs::Promise<> ShowDialog(std::vector<OfferItem> items,
                                                      std::optional<RedirectMapping> redirect,
                                                      std::vector<OfferItem> ownedItems);
    bool isWindowVisible() const;
    bool isVisible() const override { return isWindowVisible(); }
    // A particle effect of the window: called with true when the window shows, false when it closes.
    void RegisterActivator(Runtime::Delegate<void(bool)> activator);
};

} // namespace Metagame::Offers
