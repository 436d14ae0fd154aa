/*
 * Re-reads from the provider when the timed product is next free.
 */
#include "data/views/TimeGetInfo.h"

#include "data/views/IStoreProductProvider.h"

namespace Metagame::Store {

void TimeGetInfo::Refresh(IStoreProductProvider& provider) {
    NextRefreshTicks = provider.GetUnlockFreechestTime();
}

} // namespace Metagame::Store
