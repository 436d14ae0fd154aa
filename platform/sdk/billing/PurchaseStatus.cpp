#include "platform/sdk/billing/PurchaseStatus.h"

namespace Engine::Sdk::Billing {

std::string ToString(PurchaseStatus status) {
    return Runtime::EnumName(status);
}

} // namespace Engine::Sdk::Billing
