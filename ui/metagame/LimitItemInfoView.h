/*
 * Declares a counter that keeps the last count and the last limit, fed through two separate
 * registries. The base class subscribes for the count and this class adds the limit in Init, so
 * both entity types must be set before the inherited Start runs Init.
 */
#pragma once

#include "ui/metagame/ItemInfoView.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace UI::Metagame::View {

// A counter with a limit (a storage): a fill bar and an alert once the limit is reached.
class LimitItemInfoView : public ItemInfoView {
public:
    void Init() override;
    void Refresh(const RefreshItemInfo& item) override;
    void RefreshLimit(const RefreshItemInfo& item);

    // Limit records come through this registry; count records still come through the inherited
    // registrRefreshEvent().
    RegisterRefreshEvent& registrRefreshLimitEvent() { return _registrRefreshLimitEvent; }

    // Editor values.
    void SetLimitViews(Engine::UI::LocalizedText* limitText, Engine::UI::Slider* slider,
                       Engine::UI::CanvasGroup* fullAlert);
    void SetLimitEntityType(::Metagame::EntityType limitEntityType) { _limitEntityType = limitEntityType; }

    HALVO_FIELDS_DERIVED(LimitItemInfoView, ItemInfoView, HALVO_FIELD(_limitText, "_limitText"),
                         HALVO_FIELD(_slider, "_slider"), HALVO_FIELD(_limitEntityType, "_limitEntityType"),
                         HALVO_FIELD(_fullAlert, "_fullAlert"),
                         HALVO_FIELD(_registrRefreshLimitEvent, "_registrRefreshLimitEvent"))

protected:
    void OnDestroy() override;

private:
    void Drow();

    // This and the other two views may be unset: Drow tests each before use.
    Engine::ObjectRef<Engine::UI::LocalizedText> _limitText;
    Engine::ObjectRef<Engine::UI::Slider> _slider;
    ::Metagame::EntityType _limitEntityType = ::Metagame::EntityType::Unknown;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _fullAlert;
    // Declared ahead of _limitSubscription, so it is destroyed after the subscription that refers
    // to it.
    RegisterRefreshEvent _registrRefreshLimitEvent;
    // Kept so that a new limit can be drawn without waiting for a count record.
    std::int32_t _count = 0;
    std::int32_t _maxCount = 0;
    // Through _registrRefreshLimitEvent, which it refers to.
    Runtime::ScopedSubscription _limitSubscription;
};

} // namespace UI::Metagame::View
