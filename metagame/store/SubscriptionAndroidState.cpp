/*
 * Links the footer's privacy button to the address held in the config, and does nothing when no
 * config is given.
 */
#include "metagame/store/SubscriptionAndroidState.h"

#include "metagame/store/SubscriptionAndroidConfig.h"
#include "metagame/store/SubscriptionLinks.h"

namespace Metagame::Store {

void SubscriptionAndroidState::Init(const SubscriptionAndroidConfig* config) {
    if (config == nullptr)
        return;
    SubscriptionLinks::BindLink(_privacyButton.Get(), config->PrivacyUrl);
}

} // namespace Metagame::Store
