#include "data/tables/Registration.h"

#include "data/tables/MetagameData.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"

#include <string>

namespace Metagame::MetagameTablesData {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::Resources::RegisterType<MetagameData>(std::string(MetagameDataTypeName));
    Engine::Resources::RegisterType<MetagameAssetBundleProxy>(std::string(MetagameAssetBundleProxyTypeName));
}

} // namespace Metagame::MetagameTablesData
