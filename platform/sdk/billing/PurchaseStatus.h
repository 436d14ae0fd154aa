#pragma once

#include "platform/runtime/Enum.h"

#include <string>

namespace Engine::Sdk::Billing {

// How a purchase ended. Analytics receives the names as they stand.
enum class PurchaseStatus {
    None = 0,
    Success = 1,
    FailBillingUnavailable = 2,
    FailExistingPurchasePending = 3,
    FailProductUnavailable = 4,
    FailSignatureInvalid = 5,
    FailUserCancelled = 6,
    FailPaymentDeclined = 7,
    FailDuplicateTransaction = 8,
    FailUnknown = 9,
    FailLocalValidation = 10,
    FailRemoteValidation = 11,
    FailAuthorization = 12,
    SuccessRestore = 13,
};

HALVO_ENUM(PurchaseStatus, None, Success, FailBillingUnavailable, FailExistingPurchasePending, FailProductUnavailable,
           FailSignatureInvalid, FailUserCancelled, FailPaymentDeclined, FailDuplicateTransaction, FailUnknown,
           FailLocalValidation, FailRemoteValidation, FailAuthorization, SuccessRestore)

// The enumeration name ("FailUserCancelled"); a value outside the list as its number.
std::string ToString(PurchaseStatus status);

} // namespace Engine::Sdk::Billing
