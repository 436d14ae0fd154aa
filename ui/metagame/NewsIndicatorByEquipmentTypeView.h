#pragma once

#include "ui/metagame/IHeroSetter.h"
#include "ui/metagame/NewsEquipItemInfo.h"
#include "ui/metagame/NewsIndicatorView.h"

#include "data/models/HeroType.h"
#include "data/tables/EquipmentType.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Text.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The badge of one equipment slot of the selected hero in the smithy: "new" while the hero has an unopened item of
// the slot, otherwise "upgrade" when an item at or after the hero's first equipped one, in list order, can be
// upgraded. It also listens to the currencies that decide whether an upgrade is affordable.
class NewsIndicatorByEquipmentTypeView : public NewsIndicatorView, public IHeroSetter {
public:
    void Init() override;
    void Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) override;
    void RefreshIndicator() override;
    void SetHeroType(::Metagame::HeroType heroType) override;
    void CurrencyRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info);

    // Editor values.
    void SetSlot(::Metagame::HeroType heroType, ::Metagame::EquipmentType equipmentType) {
        _heroType = heroType;
        _equipmentType = equipmentType;
    }
    void SetUpgradeParts(Engine::UI::Text* newIndicatorText, Engine::UI::Text* newBeUpgradedIndicatorText,
                         Engine::UI::Image* newBeUpgradedIndicator);
    void SetCurrencyEntityTypes(std::vector<::Metagame::EntityType> entityTypes) {
        _entityTypeRefreshs = std::move(entityTypes);
    }

    HALVO_FIELDS_DERIVED(NewsIndicatorByEquipmentTypeView, NewsIndicatorView, HALVO_FIELD(_heroType, "_heroType"),
                         HALVO_FIELD(_equipmentType, "_equipmentType"),
                         HALVO_FIELD(_newIndicatorText, "_newIndicatorText"),
                         HALVO_FIELD(_newBeUpgradedIndicatorText, "_newBeUpgradedIndicatorText"),
                         HALVO_FIELD(_newBeUpgradedIndicator, "_newBeUpgradedIndicator"),
                         HALVO_FIELD(_entityTypeRefreshs, "_entityTypeRefreshs"))

protected:
    void OnDestroy() override;

private:
    void ShowNew(bool shown);
    void ShowUpgrade(bool shown);

    ::Metagame::HeroType _heroType = ::Metagame::HeroType::Alesha;
    ::Metagame::EquipmentType _equipmentType = ::Metagame::EquipmentType::Unknown;
    Engine::ObjectRef<Engine::UI::Text> _newIndicatorText;
    Engine::ObjectRef<Engine::UI::Text> _newBeUpgradedIndicatorText;
    Engine::ObjectRef<Engine::UI::Image> _newBeUpgradedIndicator;
    std::vector<::Metagame::EntityType> _entityTypeRefreshs;
    std::vector<NewsEquipItemInfo> _newsEquipItemInfos;
    // One per currency entity type, in their order.
    std::vector<Runtime::ScopedSubscription> _currencySubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
