#include "platform/sdk/billing/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/sdk/billing/BillingCatalogue.h"

namespace Engine::Sdk::Billing {

void RegisterTypes() {
    Engine::Resources::RegisterType<BillingCatalogue>("BillingCatalogue");
}

} // namespace Engine::Sdk::Billing
