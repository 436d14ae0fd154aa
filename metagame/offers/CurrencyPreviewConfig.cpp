/*
 * Finds an item's picture by a linear search in table order, so a later mapping with a duplicate
 * id is never reached.
 */
#include "metagame/offers/CurrencyPreviewConfig.h"

#include <utility>

namespace Metagame::Offers {

// The reference leads into this config, so it must not be held across SetPreviews.
const Engine::UI::SpriteRef& CurrencyPreviewConfig::GetPreview(const OfferItem& item) const {
    for (const CurrencyPreviewMapping& mapping : _previews)
        if (mapping.id() == item.id())
            return mapping.sprite();
    return _default;
}

void CurrencyPreviewConfig::SetPreviews(std::vector<CurrencyPreviewMapping> previews,
                                        Engine::UI::SpriteRef defaultSprite) {
    _previews = std::move(previews);
    _default = std::move(defaultSprite);
}

} // namespace Metagame::Offers
