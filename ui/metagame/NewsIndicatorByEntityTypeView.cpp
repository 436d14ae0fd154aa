/*
 * Picks one entity type from a list by shifted index and lights the badge if the inherited news
 * entries hold an enabled one of that type.
 */
#include "ui/metagame/NewsIndicatorByEntityTypeView.h"

#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorByEntityTypeView::SetEntitySelectedIndex(int index) {
    const int last = static_cast<int>(_entityTypes.size()) - 1;
    _index = index + _shiftType;
    // Wraps to the ends, not by modulo: with four types, shift 1 turns index 3 into 4, then 0;
    // shift -1 turns 0 into -1, then 3.
    if (_index < 0)
        _index = last;
    else if (_index > last)
        _index = 0;
    RefreshIndicator();
}

void NewsIndicatorByEntityTypeView::RefreshIndicator() {
    // An empty list always lands here, whatever the index; the error is logged once per object.
    if (_index < 0 || _index >= static_cast<int>(_entityTypes.size())) {
        if (_entityTypes.empty() && !std::exchange(_missingTypesLogged, true))
            Runtime::Log::Error("NewsIndicatorByEntityTypeView '" + name() +
                                "': no entity types set; the badge stays off. Set its entity types in the editor");
        SetIndicator(false);
        return;
    }
    const auto entityType = _entityTypes[static_cast<std::size_t>(_index)];
    SetIndicator(std::any_of(_newIndicateEntity.begin(), _newIndicateEntity.end(), [&](const NewsEntityInfo& entity) {
        return entity.EntityType == entityType && entity.Enable;
    }));
}

} // namespace UI::Metagame::Windows::MainWindow::View
