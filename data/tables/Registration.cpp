/*
 * Makes the asset types behind the configuration tables known under their type names. The engine
 * and service libraries register their own types first, then the table types are added to the
 * Resources registry, each bound to the name that stands for it in content files.
 */
#include "data/tables/Registration.h"

#include "data/tables/DocConfig.h"
#include "data/tables/GoogleTablesUrlConfig.h"
#include "data/tables/MetagameData.h"
#include "data/tables/TableConfigs.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/ui/Registration.h"
#include "services/bundles/Registration.h"
#include "services/download/Registration.h"
#include "services/notifications/Registration.h"

#include <string>

namespace Metagame::MetagameTablesData {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    Halvo::ContentPackages::RegisterTypes();
    Halvo::Download::RegisterTypes();
    Halvo::LocalNotifications::RegisterTypes();
    // The name constant is a string_view, which turns into a std::string only by an explicit
    // conversion.
    Engine::Resources::RegisterType<MetagameData>(std::string(MetagameDataTypeName));
    Engine::Resources::RegisterType<MetagameAssetBundleProxy>(std::string(MetagameAssetBundleProxyTypeName));
    Engine::Resources::RegisterType<DocConfig>("DocConfig");
    Engine::Resources::RegisterType<GoogleTablesUrlConfig>("GoogleTablesUrlConfig");
    Engine::Resources::RegisterType<TableConfigs>("TableConfigs");
}

} // namespace Metagame::MetagameTablesData
