/*
 * Reorders sibling views by their sort order, using the sibling places they already occupy. The
 * first loop checks the views and reads their orders and places before anything moves, so its
 * early return leaves the hierarchy untouched.
 */
#include "ui/metagame/ItemViewUtils.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void ItemViewUtils::SortItems(const std::vector<ISortViewInfo*>& itemViews) {
    std::vector<std::pair<std::size_t, int>> orders;
    std::vector<int> places;
    orders.reserve(itemViews.size());
    places.reserve(itemViews.size());
    for (std::size_t i = 0; i < itemViews.size(); ++i) {
        auto* view = itemViews[i];
        if (!view || !view->GetTransform()) {
            Runtime::Log::Error("ItemViewUtils.SortItems: view " + std::to_string(i) +
                                " is missing or has no transform; the views are left as they stand");
            return;
        }
        orders.emplace_back(i, view->GetOrder());
        places.push_back(view->GetTransform()->GetSiblingIndex());
    }
    // Orders 3, 1, 2 at places 5, 6, 7 sort to views 1, 2, 0: view 1 goes to 5, view 2 to 6 and
    // view 0 to 7.
    std::sort(orders.begin(), orders.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t i = 0; i < orders.size(); ++i)
        itemViews[orders[i].first]->GetTransform()->SetSiblingIndex(places[i]);
}

} // namespace UI::Metagame::Windows::MainWindow
