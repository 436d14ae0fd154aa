#pragma once

#include "ui/metagame/NewsIndicatorView.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"

#include "data/models/ItemType.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The item badge of one item type that also steps its counted badges up while it shows and down when it stops.
class SwitchNewsIndicatorByItemTypeView : public NewsIndicatorView {
public:
    void Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) override;

    void SetIndicatorViews(std::vector<SimpleNewsIndicatorView*> views);

    ::Metagame::MetagameTablesData::ItemType ItemType = ::Metagame::MetagameTablesData::ItemType::Unknown;

    HALVO_FIELDS_DERIVED(SwitchNewsIndicatorByItemTypeView, NewsIndicatorView,
                         HALVO_FIELD(_indicatorViews, "_indicatorViews"), HALVO_FIELD(ItemType, "ItemType"))

private:
    std::vector<Engine::ObjectRef<SimpleNewsIndicatorView>> _indicatorViews;
    bool _hasNews = false;
};

} // namespace UI::Metagame::Windows::MainWindow::View
