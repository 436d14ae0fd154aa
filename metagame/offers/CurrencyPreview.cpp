/*
 * Shows the picture of one item, or hides its object when there is none; which picture to use is
 * left to the preview config.
 */
#include "metagame/offers/CurrencyPreview.h"

#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

void CurrencyPreview::Configure(const OfferItem* item) {
    sceneObject().SetActive(item != nullptr);
    if (!item)
        return;
    const CurrencyPreviewConfig* config = _previewConfig.Get();
    // Without a config the image keeps its current sprite, although the object is shown.
    if (Engine::UI::Image* image = _image.Get(); image && config)
        image->SetSprite(config->GetPreview(*item));
}

void CurrencyPreview::SetParts(Engine::UI::Image* image, CurrencyPreviewConfig* previewConfig) {
    _image = image;
    _previewConfig = previewConfig;
}

} // namespace Metagame::Offers
