#pragma once

#include "metagame/offers/CurrencyViewConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <string_view>

namespace Metagame::Offers {

// A chest's threshold in the currency's count format.
class ChestsByPurchaseCurrencyView : public Engine::Component {
public:
    // A currency without a view mapping gives an empty text.
    void SetValue(std::string_view currency, int value);

    void SetParts(Engine::UI::Text* text, CurrencyViewConfig* currencyViewConfig);

    HALVO_FIELDS(ChestsByPurchaseCurrencyView, HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"))

private:
    Engine::ObjectRef<Engine::UI::Text> _text;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
};

} // namespace Metagame::Offers
