#pragma once

#include "ui/metagame/DeltaValueEffect.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/RefreshItemInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/ui/LocalizedText.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace UI::Metagame::View {

// A counter of the records of its entity type. Each change after the first floats the size of the change on one
// of two delta texts, alternating, so that quick changes do not cut each other off.
class ItemInfoView : public Engine::Component {
public:
    virtual void Init();
    virtual void Refresh(const RefreshItemInfo& item);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetCountText(Engine::UI::LocalizedText* countText) { _countText = countText; }
    // Two texts or none.
    void SetDeltaTexts(std::vector<Engine::UI::Text*> texts);
    void SetFormats(std::string incrementFormat, std::string decrementFormat);
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }

    HALVO_FIELDS(ItemInfoView, HALVO_FIELD(_countText, "_countText"), HALVO_FIELD(_deltaValueText, "_deltaValueText"),
                 HALVO_FIELD(_incrementFormat, "_incrementFormat"), HALVO_FIELD(_decrementFormat, "_decrementFormat"),
                 HALVO_FIELD(_fadeOutShowDeltaValueTime, "_fadeOutShowDeltaValueTime"),
                 HALVO_FIELD(_idleShowDeltaValueTime, "_idleShowDeltaValueTime"),
                 HALVO_FIELD(_fadeInShowDeltaValueTime, "_fadeInShowDeltaValueTime"),
                 HALVO_FIELD(_entityType, "_entityType"), HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;
    void ShowChangeValue(std::int32_t value);
    void SetCount(std::int32_t value);

private:
    bool HasDeltaTexts() const { return _deltaValueText.size() == 2; }
    std::size_t TakeDeltaText();
    Engine::Routine ShowDeltaValue(std::size_t index, std::int32_t newValue, std::int32_t oldValue);
    Engine::Routine HideDeltaValue(std::size_t index);
    void FadeDelta(std::size_t index, float alpha, float time);
    std::string FormatChange(const std::string& format, std::int64_t size) const;

    Engine::ObjectRef<Engine::UI::LocalizedText> _countText;
    std::vector<DeltaValueEffect> _deltaValueText;
    std::size_t _currentIndex = 0;
    std::string _incrementFormat;
    std::string _decrementFormat;
    float _fadeOutShowDeltaValueTime = 0.15f;
    float _idleShowDeltaValueTime = 1.5f;
    float _fadeInShowDeltaValueTime = 0.15f;
    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    RegisterRefreshEvent _registrRefreshEvent;
    std::int32_t _lastValue = 0;
    bool _inited = false;
    // One fade per delta text: a new fade replaces the running one instead of fighting it.
    std::array<Engine::Tween::Handle, 2> _deltaFades;
    // Through _registrRefreshEvent, which it refers to.
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::View
