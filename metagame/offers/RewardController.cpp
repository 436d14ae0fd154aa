#include "metagame/offers/RewardController.h"

#include <stdexcept>

namespace Metagame::Offers {

Halvo::Core::Asyncs::Promise<> RewardController::ShowDialog(std::vector<OfferItem>, std::optional<RedirectMapping>,
                                                            std::vector<OfferItem>) {
    throw std::logic_error("RewardController::ShowDialog is not available in this build");
}

bool RewardController::isWindowVisible() const { return false; }

void RewardController::RegisterActivator(Runtime::Delegate<void(bool)>) {}

} // namespace Metagame::Offers
