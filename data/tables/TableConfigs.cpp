/*
 * Looks up the export address through the document reference.
 */
#include "data/tables/TableConfigs.h"

namespace Metagame::MetagameTablesData {

const std::string& TableConfigs::BaseUrl() const {
    // The method returns a reference, so the empty result must outlive the call; a local string
    // would leave it dangling.
    static const std::string none;
    const GoogleTablesUrlConfig* document = _tablesUrl.Get();
    return document ? document->url() : none;
}

} // namespace Metagame::MetagameTablesData
