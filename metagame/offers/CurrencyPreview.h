#pragma once

#include "metagame/offers/CurrencyPreviewConfig.h"
#include "metagame/offers/OfferItem.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace Metagame::Offers {

// A currency's picture in a currency pack.
class CurrencyPreview : public Engine::Component {
public:
    // Shown exactly with an item, then with its picture; without one only hidden.
    void Configure(const OfferItem* item);

    void SetParts(Engine::UI::Image* image, CurrencyPreviewConfig* previewConfig);

    HALVO_FIELDS(CurrencyPreview, HALVO_FIELD(_image, "_image"), HALVO_FIELD(_previewConfig, "_previewConfig"))

private:
    Engine::ObjectRef<Engine::UI::Image> _image;
    Engine::ObjectRef<CurrencyPreviewConfig> _previewConfig;
};

} // namespace Metagame::Offers
