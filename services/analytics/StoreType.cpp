/*
 * Gives a store as text, using the names listed by HALVO_ENUM.
 */
#include "services/analytics/StoreType.h"

namespace Halvo::Analytics {

std::string ToString(StoreType store) {
    return Runtime::EnumName(store);
}

} // namespace Halvo::Analytics
