#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Metagame::Offers {

// One advert slot of a chest's progress bar: filled once its advert was watched.
class ChestsByAdsProgressCell : public Engine::Component {
public:
    void SetFill(bool fill);
    bool filled() const;
    // The horizontal anchored position and width; the vertical ones stay.
    void SetRect(float anchorX, float sizeDeltaX);
    Engine::UI::RectTransform* rect() const { return _rect.Get(); }

    void SetParts(Engine::UI::RectTransform* rect, Engine::UI::Image* fill);

    HALVO_FIELDS(ChestsByAdsProgressCell, HALVO_FIELD(_rect, "_rect"), HALVO_FIELD(_fill, "_fill"))

private:
    Engine::ObjectRef<Engine::UI::RectTransform> _rect;
    Engine::ObjectRef<Engine::UI::Image> _fill;
};

} // namespace Metagame::Offers
