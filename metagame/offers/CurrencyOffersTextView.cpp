/*
 * Shows or hides its object by whether data is given, then writes the count. The data pointer is
 * read only during Setup and not kept.
 */
#include "metagame/offers/CurrencyOffersTextView.h"

#include "metagame/offers/CountFormat.h"

#include "platform/engine/SceneObject.h"

namespace Metagame::Offers {

void CurrencyOffersTextView::Setup(const CurrencyViewData* data) {
    sceneObject().SetActive(data != nullptr);
    if (data == nullptr)
        return;
    if (Engine::UI::Text* text = _text.Get()) {
        text->SetText(FormatCount(data->format, data->count, "CurrencyOffersTextView"));
    }
}

} // namespace Metagame::Offers
