#pragma once

#include "metagame/offers/CurrencyViewData.h"

#include "core/adapters/VisibleAnimator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace Metagame::Offers {

// A currency cell of an offer page: an icon and a count.
class CurrencyOffersView : public Engine::Component {
public:
    Halvo::Core::VisibleAnimator* visibleAnimator() const { return _visibleAnimator.Get(); }

    // Shown exactly with data. The count goes into the cell's own format while it overrides (the default: the
    // bare number), else into the data's format.
    void Setup(const CurrencyViewData* data);

    HALVO_FIELDS(CurrencyOffersView, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_format, "_format"), HALVO_FIELD(_setNativeSize, "_setNativeSize"),
                 HALVO_FIELD(_visibleAnimator, "_visibleAnimator"), HALVO_FIELD(_overrideFormat, "_overrideFormat"))

private:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<Engine::UI::Text> _text;
    std::string _format = "{0}";
    bool _setNativeSize = false;
    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _visibleAnimator;
    bool _overrideFormat = true;
};

} // namespace Metagame::Offers
