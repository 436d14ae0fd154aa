#pragma once

#include "ui/metagame/NewsIndicatorView.h"

#include "data/models/ItemType.h"

namespace UI::Metagame::Windows::MainWindow::View {

// The item badge of one item type; records of other types are ignored.
class NewsIndicatorByItemTypeView : public NewsIndicatorView {
public:
    void Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) override;

    ::Metagame::MetagameTablesData::ItemType ItemType = ::Metagame::MetagameTablesData::ItemType::Unknown;

    HALVO_FIELDS_DERIVED(NewsIndicatorByItemTypeView, NewsIndicatorView, HALVO_FIELD(ItemType, "ItemType"))
};

} // namespace UI::Metagame::Windows::MainWindow::View
