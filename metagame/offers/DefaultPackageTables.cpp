/*
 * Looks the data root up afresh on each call, so a null answer given early does not stick.
 */
#include "metagame/offers/DefaultPackageTables.h"

#include "data/root/GlobalData.h"

namespace Metagame::Offers {

MetagameTablesData::MetagameData* GlobalTables() {
    Data::GlobalData* root = Data::GlobalData::instance();
    return root ? root->GetMetagameData() : nullptr;
}

} // namespace Metagame::Offers
