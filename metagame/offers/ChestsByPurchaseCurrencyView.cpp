/*
 * Turns a currency id and a number into the text of one label: the id picks a mapping in the view
 * config, and the mapping's format shapes the number. When there is nothing to show, the label is
 * emptied, so it does not keep the amount of an earlier call.
 */
#include "metagame/offers/ChestsByPurchaseCurrencyView.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <exception>
#include <string>

namespace Metagame::Offers {

void ChestsByPurchaseCurrencyView::SetValue(std::string_view currency, int value) {
    Engine::UI::Text* text = _text.Get();
    if (!text)
        return;
    const CurrencyViewConfig* config = _currencyViewConfig.Get();
    // A missing config and an unmapped currency both become a null mapping, so one branch handles
    // both.
    const CurrencyViewMapping* mapping = config ? (*config)[currency] : nullptr;
    if (!mapping) {
        text->SetText({});
        return;
    }
    // The format is data: a broken one is logged and shows nothing rather than stopping the page.
    try {
        text->SetText(Runtime::Format(mapping->format(), value));
    } catch (const std::exception& error) {
        Runtime::Log::Error("ChestsByPurchaseCurrencyView: the count format of '" + std::string(currency) +
                            "' is broken: " + error.what());
        text->SetText({});
    }
}

void ChestsByPurchaseCurrencyView::SetParts(Engine::UI::Text* text, CurrencyViewConfig* currencyViewConfig) {
    _text = text;
    _currencyViewConfig = currencyViewConfig;
}

} // namespace Metagame::Offers
