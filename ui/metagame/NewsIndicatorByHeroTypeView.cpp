/*
 * Narrows the item badge to the hero at a set shift from the selected one. SetHeroType stores the
 * shifted hero and recounts; records come through the inherited Refresh, which recounts with the
 * override here.
 */
#include "ui/metagame/NewsIndicatorByHeroTypeView.h"

#include "data/tables/MetagameDataUtils.h"

#include <algorithm>
#include <cstdint>

namespace UI::Metagame::Windows::MainWindow::View {

using ::Metagame::HeroType;
using ::Metagame::MetagameTablesData::MetagameDataUtils;

void NewsIndicatorByHeroTypeView::SetHeroType(HeroType heroType) {
    const auto shifted = static_cast<std::int32_t>(heroType) + _shiftType;
    // A step past one bound lands on the other, whatever the overshoot: with bounds 1 and 3, hero
    // 3 shifted by 1 gives 4 and becomes 1.
    if (shifted < static_cast<std::int32_t>(_minHeroType))
        _heroType = _maxHeroType;
    else if (shifted > static_cast<std::int32_t>(_maxHeroType))
        _heroType = _minHeroType;
    else
        _heroType = static_cast<HeroType>(shifted);
    RefreshIndicator();
}

void NewsIndicatorByHeroTypeView::RefreshIndicator() {
    SetIndicator(std::any_of(_newIndicateIDs.begin(), _newIndicateIDs.end(), [this](const NewsItemInfo& item) {
        return MetagameDataUtils::GetHeroTypeByItemType(item.ItemType) == _heroType;
    }));
}

} // namespace UI::Metagame::Windows::MainWindow::View
