/*
 * Drives one icon-and-count cell; null data switches the object off and leaves the old icon and
 * text in place.
 */
#include "metagame/offers/CurrencyOffersView.h"

#include "metagame/offers/CountFormat.h"

#include "platform/engine/SceneObject.h"
#include "ui/elements/NativeSize.h"

namespace Metagame::Offers {

void CurrencyOffersView::Setup(const CurrencyViewData* data) {
    sceneObject().SetActive(data != nullptr);
    if (data == nullptr)
        return;
    if (Engine::UI::Image* image = _image.Get()) {
        image->SetSprite(data->sprite);
        if (_setNativeSize)
            UI::Elements::NativeSize::SetNativeSize(*image);
    }
    if (Engine::UI::Text* text = _text.Get()) {
        // With the default settings, a data format of "x{0}" and a count of 5 still show "5".
        text->SetText(FormatCount(_overrideFormat ? _format : data->format, data->count, "CurrencyOffersView"));
    }
}

} // namespace Metagame::Offers
