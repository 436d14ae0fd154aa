/*
 * Turns a chest id into a sprite in three steps: the chest row, the row's icon name, and the
 * sprite asset of that name in the default bundle. A step that fails returns before the image
 * loop, so a failed call never leaves the images half changed.
 */
#include "metagame/offers/OffersChestSkin.h"

#include "metagame/offers/DefaultPackageTables.h"

#include "data/tables/ChestData.h"
#include "data/tables/MetagameData.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/render/SpriteAsset.h"
#include "platform/runtime/Log.h"
#include "services/bundles/AssetBundleUtils.h"

#include <algorithm>
#include <string>

namespace Metagame::Offers {

void OffersChestSkin::SetSkin(std::string_view chestId) {
    // Looked up only while no tables are set, so those given through SetParts take precedence over
    // the global ones.
    if (!_metagameData)
        _metagameData = GlobalTables();
    const MetagameTablesData::MetagameData* data = _metagameData.Get();
    if (!data)
        return;
    const auto& rows = data->Chests;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& chest) { return chest.ID() == chestId; });
    if (row == rows.end())
        return;
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    const std::string& icon = row->Icon();
    // A missing bundle, an empty icon name and an icon absent from the bundle all end in the
    // warning; an unknown chest id returned silently above.
    if (!bundle || icon.empty() || !bundle->Contains(icon)) {
        Runtime::Log::Warning("OffersChestSkin: no icon '" + icon + "' of chest '" + std::string(chestId) +
                              "' in the default content package; the chest keeps its look");
        return;
    }
    auto* asset = bundle->LoadAsset<Engine::Render::SpriteAsset>(icon);
    if (!asset || !asset->sprite())
        return;
    for (const auto& image : _images)
        if (Engine::UI::Image* target = image.Get())
            target->SetSprite(asset->sprite());
}

void OffersChestSkin::SetParts(std::vector<Engine::UI::Image*> images, MetagameTablesData::MetagameData* metagameData) {
    _images.assign(images.begin(), images.end());
    _metagameData = metagameData;
}

} // namespace Metagame::Offers
