#pragma once

#include "metagame/offers/CurrencyViewData.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

namespace Metagame::Offers {

// A currency shown as text alone: the count in the data's format.
class CurrencyOffersTextView : public Engine::Component {
public:
    // Shown exactly with data.
    void Setup(const CurrencyViewData* data);

    HALVO_FIELDS(CurrencyOffersTextView, HALVO_FIELD(_text, "_text"))

private:
    Engine::ObjectRef<Engine::UI::Text> _text;
};

} // namespace Metagame::Offers
