/*
 * Lays a row of advert cells over a bar: it reuses cells from earlier calls, clones the template
 * for the shortfall, places the ones in use and hides the surplus.
 */
#include "metagame/offers/ChestsByAdsProgress.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace Metagame::Offers {

std::vector<ChestsByAdsProgressCell*> ChestsByAdsProgress::Init(int count) {
    std::vector<ChestsByAdsProgressCell*> shown;
    Engine::UI::RectTransform* bar = _rect.Get();
    // Cells whose object is gone are dropped first, since the layout loop uses Get() without a
    // null test.
    std::erase_if(_cells, [](const auto& cell) { return cell.Get() == nullptr; });
    const ChestsByAdsProgressCell* prototype = _prototype.Get();
    while (static_cast<int>(_cells.size()) < count) {
        if (!prototype || !bar) {
            Runtime::Log::Error("ChestsByAdsProgress '" + name() +
                                "': no cell template or bar to lay cells on; set _prototype and _rect");
            // Nothing was added, so going on would loop forever; the cells that exist are still
            // laid out.
            break;
        }
        Engine::SceneObject* copy = Engine::Object::Instantiate(&prototype->sceneObject(), &bar->transform(), false);
        auto* cell = copy ? copy->GetComponent<ChestsByAdsProgressCell>() : nullptr;
        if (!cell)
            break;
        _cells.emplace_back(cell);
    }
    const float width = bar ? bar->rect().width : 0.0f;
    const int laid = std::min(count, static_cast<int>(_cells.size()));
    for (int k = 0; k < static_cast<int>(_cells.size()); ++k) {
        ChestsByAdsProgressCell* cell = _cells[static_cast<std::size_t>(k)].Get();
        const bool used = k < laid;
        cell->sceneObject().SetActive(used);
        if (!used)
            continue;
        // A bar 300 wide with 3 cells gives shares of 100 centred at -100, 0 and 100, each cell 80
        // wide with a padding of 20.
        const float share = width / static_cast<float>(count);
        cell->SetRect((static_cast<float>(k) - static_cast<float>(count) * 0.5f + 0.5f) * share, share - _padding);
        shown.push_back(cell);
    }
    return shown;
}

void ChestsByAdsProgress::SetParts(ChestsByAdsProgressCell* prototype, Engine::UI::RectTransform* rect, float padding) {
    _prototype = prototype;
    _rect = rect;
    _padding = padding;
}

} // namespace Metagame::Offers
