#pragma once

#include "metagame/offers/OffersSheetsImport.h"

#include "platform/bundles/AssetBundle.h"
#include "services/bundles/AssetBundleUtils.h"

#include <string>
#include <string_view>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

// The configuration tables of the global data root, or null while there is none. Scene files cannot reference
// them either: their asset is only a pointer into the content package.
MetagameTablesData::MetagameData* GlobalTables();

// An offer table the pack put into the content package "default" as "Offers/<name>"; null while it is not there.
// Scenes loaded before the package cannot reference these tables, so their users look them up when they need them.
template <class T> T* FromDefaultPackage(std::string_view assetName) {
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    const std::string name = std::string(OffersSheetsImport::AssetFolder) + "/" + std::string(assetName);
    return bundle && bundle->Contains(name) ? bundle->LoadAsset<T>(name) : nullptr;
}

} // namespace Metagame::Offers
