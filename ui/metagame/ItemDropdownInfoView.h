#pragma once

#include "ui/metagame/DeltaValueEffect.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/RefreshItemInfo.h"
#include "ui/metagame/SwitchCurrencyInfo.h"

#include "data/models/EntityType.h"
#include "data/tables/GameEventType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/OptionData.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UI::Metagame::View {

// One currency the dropdown can show, in display order.
struct CurrencyItemInfo {
    Engine::UI::SpriteRef CurrencySprite;
    ::Metagame::EntityType EntityType = ::Metagame::EntityType::Unknown;
    std::int32_t Value = 0;
    // The first count is shown without a delta.
    bool Inited = false;

    HALVO_FIELDS(CurrencyItemInfo, HALVO_FIELD(CurrencySprite, "CurrencySprite"), HALVO_FIELD(EntityType, "EntityType"),
                 HALVO_FIELD(Value, "Value"))
};

// A dropdown option that knows its currency entry; options are found by Index, never by position.
class CustomOptionData : public Engine::UI::OptionData {
public:
    explicit CustomOptionData(int index)
        : Index(index) {}

    int Index;
};

// Several currency counters folded into one dropdown, driven by the refresh registry: the collapsed dropdown shows
// the currency that changed last or the one a switch record names. Event currencies have an option only while
// their event runs.
class ItemDropdownInfoView : public Engine::Component {
public:
    virtual void Init();
    virtual void Refresh(const RefreshItemInfo& item);

    void SwitchCurrencyType(const SwitchCurrencyInfo& info);
    // Adds the event currency's option at its place in list order; an option already there stays the only one.
    void StartEvent(::Metagame::MetagameTablesData::Events::GameEventType gameEventType);
    void FinishedEvent(::Metagame::MetagameTablesData::Events::GameEventType gameEventType);
    // The position of the option of entry `index`, or -1.
    int GetOptionIndex(int index) const;
    // The position of the first option of an entry after `index`, or -1.
    int GetOptionInsertIndex(int index) const;
    UI::Metagame::View::DeltaValueEffect& GetCurrentText();
    void RefreshDeltaValueText(CurrencyItemInfo& entry, std::int32_t value);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }
    // Editor values.
    void SetDropdown(Engine::UI::Dropdown* dropdown) { _dropdown = dropdown; }
    // Two texts or none.
    void SetDeltaTexts(std::vector<Engine::UI::Text*> texts);
    void SetFormats(std::string incrementFormat, std::string decrementFormat);
    void SetCurrencyItemInfo(std::vector<CurrencyItemInfo> currencyItemInfo) {
        _currencyItemInfo = std::move(currencyItemInfo);
    }
    void SetSwitchCurrencyEntityType(::Metagame::EntityType entityType) { _switchCurrencyEntityType = entityType; }
    const std::vector<CurrencyItemInfo>& currencyItemInfo() const { return _currencyItemInfo; }

    HALVO_FIELDS(ItemDropdownInfoView, HALVO_FIELD(_dropdown, "_dropdown"),
                 HALVO_FIELD(_deltaValueText, "_deltaValueText"), HALVO_FIELD(_incrementFormat, "_incrementFormat"),
                 HALVO_FIELD(_decrementFormat, "_decrementFormat"),
                 HALVO_FIELD(_fadeOutShowDeltaValueTime, "_fadeOutShowDeltaValueTime"),
                 HALVO_FIELD(_idleShowDeltaValueTime, "_idleShowDeltaValueTime"),
                 HALVO_FIELD(_fadeInShowDeltaValueTime, "_fadeInShowDeltaValueTime"),
                 HALVO_FIELD(_currencyItemInfo, "_currencyItemInfo"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int FindEntry(::Metagame::EntityType entityType) const;
    void Select(int optionPosition);
    bool HasDeltaTexts() const { return _deltaValueText.size() == 2; }
    Engine::Routine ShowDeltaValue(std::size_t index, std::int32_t newValue, std::int32_t oldValue);
    Engine::Routine HideDeltaValue(std::size_t index);
    void FadeDelta(std::size_t index, float alpha, float time);
    std::string FormatChange(const std::string& format, std::int64_t size) const;

    Engine::ObjectRef<Engine::UI::Dropdown> _dropdown;
    std::vector<DeltaValueEffect> _deltaValueText;
    std::size_t _currentIndex = 0;
    std::string _incrementFormat;
    std::string _decrementFormat;
    float _fadeOutShowDeltaValueTime = 0.15f;
    float _idleShowDeltaValueTime = 1.5f;
    float _fadeInShowDeltaValueTime = 0.15f;
    std::vector<CurrencyItemInfo> _currencyItemInfo;
    ::Metagame::EntityType _switchCurrencyEntityType = ::Metagame::EntityType::SwitchCurrency;
    RegisterRefreshEvent _registrRefreshEvent;
    // One fade per delta text: a new fade replaces the running one.
    std::array<Engine::Tween::Handle, 2> _deltaFades;
    // Through _registrRefreshEvent: the currencies' in their order, then the switch's.
    std::vector<Runtime::ScopedSubscription> _refreshSubscriptions;
};

} // namespace UI::Metagame::View
