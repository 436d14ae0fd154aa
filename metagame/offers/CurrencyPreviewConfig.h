#pragma once

#include "metagame/offers/CurrencyPreviewMapping.h"
#include "metagame/offers/OfferItem.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Metagame::Offers {

// The currency pictures of the currency packs, by catalogue item id, with one picture for every other item.
class CurrencyPreviewConfig final : public Engine::DataAsset {
public:
    // The sprite of the first mapping of the item's id, else the default one.
    const Engine::UI::SpriteRef& GetPreview(const OfferItem& item) const;

    void SetPreviews(std::vector<CurrencyPreviewMapping> previews, Engine::UI::SpriteRef defaultSprite);

    HALVO_FIELDS(CurrencyPreviewConfig, HALVO_FIELD(_previews, "_previews"), HALVO_FIELD(_default, "_default"))

private:
    std::vector<CurrencyPreviewMapping> _previews;
    Engine::UI::SpriteRef _default;
};

} // namespace Metagame::Offers
