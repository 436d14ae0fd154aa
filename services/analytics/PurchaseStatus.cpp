#include "services/analytics/PurchaseStatus.h"

#include <array>

namespace Halvo::Analytics {

std::string ToString(PurchaseStatus status) {
    static constexpr std::array<const char*, 14> names = {"None",
                                                          "Success",
                                                          "FailBillingUnavailable",
                                                          "FailExistingPurchasePending",
                                                          "FailProductUnavailable",
                                                          "FailSignatureInvalid",
                                                          "FailUserCancelled",
                                                          "FailPaymentDeclined",
                                                          "FailDuplicateTransaction",
                                                          "FailUnknown",
                                                          "FailLocalValidation",
                                                          "FailRemoteValidation",
                                                          "FailAuthorization",
                                                          "SuccessRestore"};
    const auto index = static_cast<std::size_t>(status);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(status));
}

} // namespace Halvo::Analytics
