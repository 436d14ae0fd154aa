/*
 * Looks up the chest's icon once and puts it on each image that is set. Without a mapping asset it
 * logs a warning and leaves the images as they were.
 */
#include "metagame/offers/ChestsByPurchaseChestSkin.h"

#include "platform/runtime/Log.h"

#include <string>

namespace Metagame::Offers {

void ChestsByPurchaseChestSkin::SetSkin(std::string_view chestId) {
    const ChestSkinMappingConfig* mapping = _chestSkinMapping.Get();
    if (!mapping) {
        Runtime::Log::Warning("ChestsByPurchaseChestSkin '" + name() + "': no skin mapping to show chest '" +
                              std::string(chestId) + "'; set _chestSkinMapping");
        return;
    }
    const Engine::UI::SpriteRef& icon = (*mapping)[chestId];
    for (const auto& image : _images)
        if (Engine::UI::Image* target = image.Get())
            target->SetSprite(icon);
}

void ChestsByPurchaseChestSkin::SetParts(std::vector<Engine::UI::Image*> images,
                                         ChestSkinMappingConfig* chestSkinMapping) {
    // assign turns the raw pointers into object references and replaces the previous list.
    _images.assign(images.begin(), images.end());
    _chestSkinMapping = chestSkinMapping;
}

} // namespace Metagame::Offers
