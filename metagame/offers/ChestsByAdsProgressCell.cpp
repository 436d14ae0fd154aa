/*
 * Drives one advert slot through its image and rectangle, keeping no fill state of its own:
 * filled() reads it back from the image's enabled flag.
 */
#include "metagame/offers/ChestsByAdsProgressCell.h"

namespace Metagame::Offers {

void ChestsByAdsProgressCell::SetFill(bool fill) {
    if (Engine::UI::Image* image = _fill.Get())
        image->SetEnabled(fill);
}

// Without an image the cell reads as not filled, whatever SetFill() was last given.
bool ChestsByAdsProgressCell::filled() const {
    const Engine::UI::Image* image = _fill.Get();
    return image && image->enabled();
}

void ChestsByAdsProgressCell::SetRect(float anchorX, float sizeDeltaX) {
    Engine::UI::RectTransform* rect = _rect.Get();
    if (!rect)
        return;
    const Engine::Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition({anchorX, position.y});
    const Engine::Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta({sizeDeltaX, size.y});
}

void ChestsByAdsProgressCell::SetParts(Engine::UI::RectTransform* rect, Engine::UI::Image* fill) {
    _rect = rect;
    _fill = fill;
}

} // namespace Metagame::Offers
