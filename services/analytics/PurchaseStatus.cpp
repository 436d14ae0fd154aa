/*
 * Gives a purchase status as text through the runtime's enum-name lookup.
 */
#include "services/analytics/PurchaseStatus.h"

namespace Halvo::Analytics {

std::string ToString(PurchaseStatus status) {
    return Runtime::EnumName(status);
}

} // namespace Halvo::Analytics
