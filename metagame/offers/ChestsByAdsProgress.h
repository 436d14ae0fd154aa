#pragma once

#include "metagame/offers/ChestsByAdsProgressCell.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace Metagame::Offers {

// The advert slots under one chest: as many cells as adverts a chest takes, spread evenly over the bar and
// centred.
class ChestsByAdsProgress : public Engine::Component {
public:
    // Copies the cell template under the bar until there are `count` cells, lays out the first `count` and
    // returns them in order; cells beyond them (a smaller count than before) are hidden.
    std::vector<ChestsByAdsProgressCell*> Init(int count);

    void SetParts(ChestsByAdsProgressCell* prototype, Engine::UI::RectTransform* rect, float padding);

    HALVO_FIELDS(ChestsByAdsProgress, HALVO_FIELD(_prototype, "_prototype"), HALVO_FIELD(_rect, "_rect"),
                 HALVO_FIELD(_padding, "_padding"), HALVO_FIELD(_cells, "_cells"))

private:
    Engine::ObjectRef<ChestsByAdsProgressCell> _prototype;
    Engine::ObjectRef<Engine::UI::RectTransform> _rect;
    float _padding = 20.0f;
    std::vector<Engine::ObjectRef<ChestsByAdsProgressCell>> _cells;
};

} // namespace Metagame::Offers
