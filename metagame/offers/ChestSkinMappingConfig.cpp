/*
 * Finds a chest's icon by a linear scan and returns a reference into the config itself, which a
 * later SetMappings() call can invalidate.
 */
#include "metagame/offers/ChestSkinMappingConfig.h"

#include <algorithm>

namespace Metagame::Offers {

const Engine::UI::SpriteRef& ChestSkinMappingConfig::operator[](std::string_view chestId) const {
    const auto found = std::find_if(_skinMappings.begin(), _skinMappings.end(),
                                    [&](const ChestSkinMapping& mapping) { return mapping.Match(chestId); });
    return found == _skinMappings.end() ? _defaultSkin : found->icon();
}

} // namespace Metagame::Offers
