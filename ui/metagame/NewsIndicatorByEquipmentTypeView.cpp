/*
 * Chooses between the new mark, the upgrade mark and neither for one equipment slot. Refresh
 * filters item records by slot and files them in two lists: the inherited news and the equipment
 * entries with their state queries. Item records, currency records, the unlock record and a change
 * of hero all end in RefreshIndicator, which decides afresh from those lists. The currency
 * subscriptions are made in Init, which the base's Start calls after it has looked up the
 * controller.
 */
#include "ui/metagame/NewsIndicatorByEquipmentTypeView.h"

#include "ui/metagame/MetaGameUIController.h"

#include "data/tables/MetagameDataUtils.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <utility>

namespace UI::Metagame::Windows::MainWindow::View {

using ::Metagame::EquipmentType;
using ::Metagame::MetagameTablesData::MetagameDataUtils;

void NewsIndicatorByEquipmentTypeView::SetUpgradeParts(Engine::UI::Text* newIndicatorText,
                                                       Engine::UI::Text* newBeUpgradedIndicatorText,
                                                       Engine::UI::Image* newBeUpgradedIndicator) {
    _newIndicatorText = newIndicatorText;
    _newBeUpgradedIndicatorText = newBeUpgradedIndicatorText;
    _newBeUpgradedIndicator = newBeUpgradedIndicator;
}

void NewsIndicatorByEquipmentTypeView::Init() {
    SetIndicator(false);
    ShowNew(false);
    ShowUpgrade(false);
    auto* found = controller();
    if (!found)
        return;
    // Any record of a currency only asks for a recount.
    for (const auto entityType : _entityTypeRefreshs)
        _currencySubscriptions.push_back(found->RegisterEntityRefresherScoped(
            entityType, EntityRefresher::Bind(this, &NewsIndicatorByEquipmentTypeView::CurrencyRefresh)));
}

void NewsIndicatorByEquipmentTypeView::OnDestroy() {
    _currencySubscriptions.clear();
    NewsIndicatorView::OnDestroy();
}

void NewsIndicatorByEquipmentTypeView::CurrencyRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>&) {
    RefreshIndicator();
}

// Items are stored whatever their hero and filtered at each recount, so a change of hero needs no
// record sent again.
void NewsIndicatorByEquipmentTypeView::SetHeroType(::Metagame::HeroType heroType) {
    _heroType = heroType;
    RefreshIndicator();
}

void NewsIndicatorByEquipmentTypeView::Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) {
    const EquipmentType slot = MetagameDataUtils::GetEquipmentTypeByItemType(info->GetItemType());
    // The Unknown test also keeps a badge whose own slot is still Unknown from collecting items
    // without a slot.
    if (slot == EquipmentType::Unknown || slot != _equipmentType)
        return;
    // Bound to the record, so they answer with the item's state whenever the badge is recomputed.
    auto equiped = [info] { return info->IsEquiped(); };
    auto canUpgrade = [info] { return info->CanUpgrade(); };
    const std::string id = info->GetID();
    auto found = std::find_if(_newsEquipItemInfos.begin(), _newsEquipItemInfos.end(),
                              [&](const NewsEquipItemInfo& item) { return item.ItemID == id; });
    // A known id keeps its place in the list, which matters to the order-dependent upgrade test;
    // only its queries move to the newer record.
    if (found != _newsEquipItemInfos.end()) {
        found->Equiped = std::move(equiped);
        found->CanBeEquiped = std::move(canUpgrade);
    } else {
        _newsEquipItemInfos.emplace_back(id, info->GetItemType(), std::move(equiped), std::move(canUpgrade));
    }
    // Comes last because the base call ends in this class's RefreshIndicator, which reads the
    // entry stored above.
    NewsIndicatorView::Refresh(info);
}

void NewsIndicatorByEquipmentTypeView::RefreshIndicator() {
    const auto ofHero = [this](::Metagame::MetagameTablesData::ItemType itemType) {
        return MetagameDataUtils::GetHeroTypeByItemType(itemType) == _heroType;
    };
    // New wins over upgrade, and neither the unlock flag nor the base count is consulted here.
    if (std::any_of(_newIndicateIDs.begin(), _newIndicateIDs.end(),
                    [&](const NewsItemInfo& item) { return ofHero(item.ItemType); })) {
        SetIndicator(true);
        ShowNew(true);
        ShowUpgrade(false);
        return;
    }
    SetIndicator(false);
    ShowNew(false);
    bool equiped = false;
    bool upgradable = false;
    for (const auto& item : _newsEquipItemInfos) {
        if (!ofHero(item.ItemType))
            continue;
        equiped = equiped || (item.Equiped && item.Equiped());
        // An upgradable item ahead of the first equipped one is forgotten when that one is
        // reached. With A upgradable, B equipped and C upgradable, equiped/upgradable goes
        // false/true, true/false, true/true, and C lights the mark; without C it stays off.
        upgradable = (upgradable && !equiped) || (item.CanBeEquiped && item.CanBeEquiped());
        if (equiped && upgradable)
            break;
    }
    ShowUpgrade(equiped && upgradable);
}

void NewsIndicatorByEquipmentTypeView::ShowNew(bool shown) {
    if (auto* text = _newIndicatorText.Get())
        text->sceneObject().SetActive(shown);
}

void NewsIndicatorByEquipmentTypeView::ShowUpgrade(bool shown) {
    if (auto* image = _newBeUpgradedIndicator.Get())
        image->SetEnabled(shown);
    if (auto* text = _newBeUpgradedIndicatorText.Get())
        text->sceneObject().SetActive(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
