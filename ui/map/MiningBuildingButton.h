/*
 * Holds the state and events of a map button that shows what a building has produced. The entity
 * types have to be set before Start, which registers for the ones it finds; a later SetTypes does
 * not move the registrations. Records then arrive in Refresh and RefreshUnlock, while the use,
 * effect and window events carry a tap outwards. The event accessors return references so that
 * listeners can be added from outside.
 */
#pragma once

#include "ui/metagame/MetaGameUIEvents.h"

#include "data/global/MapScreenState.h"
#include "data/models/EntityType.h"
#include "data/views/MiningRefreshInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace UI::Map {

// A production building on the map: its icon tells whether nothing, something or a full store waits, timers
// switch the icon when the next threshold is reached, and a tap collects or opens the building's window.
class MiningBuildingButton : public Engine::Component {
public:
    void OnClick();
    void Refresh(const ::Metagame::MiningRefreshInfo& info);
    void RefreshUnlock(const ::Metagame::UnlockContentInfo& info);

    // True once the minimum amount is there; a full currency store is not considered here, OnClick
    // checks that itself.
    bool canTake() const { return _canTake; }
    ::Metagame::EntityType entityType() const { return _entityType; }
    // A production record has reached the button.
    bool hasRecord() const { return _mRefreshInfo.has_value(); }
    void SetButton(Engine::UI::Button* button) { button_ = button; }
    void SetIcons(Engine::UI::SpriteRef noResources, Engine::UI::SpriteRef hasResources,
                  Engine::UI::SpriteRef fullResources);
    void SetHasNew(Engine::UI::Image* hasNew) { _hasNew = hasNew; }
    void SetTypes(Data::MapScreenState windowType, ::Metagame::EntityType entityType,
                  ::Metagame::EntityType unlockContentRefreshs);
    UI::Metagame::RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }
    // Refresh clears this event, so a listener added from outside lasts until the next record.
    UI::Metagame::UseEntityEvent& useEntityEvent() { return _useEntityEvent; }
    Engine::UI::UIEvent<>& playUseEffectEvent() { return _playUseEffectEvent; }
    UI::Metagame::OpenWindowEvent& openWindowEvent() { return _openWindowEvent; }

    HALVO_FIELDS(MiningBuildingButton, HALVO_FIELD(button_, "button"),
                 HALVO_FIELD(_noResourcesIcon, "_noResourcesIcon"), HALVO_FIELD(_hasResourcesIcon, "_hasResourcesIcon"),
                 HALVO_FIELD(_fullResourcesIcon, "_fullResourcesIcon"), HALVO_FIELD(_hasNew, "_hasNew"),
                 HALVO_FIELD(_windowType, "_windowType"), HALVO_FIELD(_entityType, "_entityType"),
                 HALVO_FIELD(_unlockContentRefreshs, "_unlockContentRefreshs"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"),
                 HALVO_FIELD(_useEntityEvent, "_useEntityEvent"), HALVO_FIELD(_openWindowEvent, "_openWindowEvent"),
                 HALVO_FIELD(_playUseEffectEvent, "_playUseEffectEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Redraw();
    void SetIcon(const Engine::UI::SpriteRef& icon);
    Engine::Routine WaitCanTake(double seconds);
    Engine::Routine WaitFull(double seconds);

    Engine::ObjectRef<Engine::UI::Button> button_;
    // Set by code: sprites are not scene-file fields.
    Engine::UI::SpriteRef _noResourcesIcon;
    Engine::UI::SpriteRef _hasResourcesIcon;
    Engine::UI::SpriteRef _fullResourcesIcon;
    // Hidden in Start; no method here shows it again.
    Engine::ObjectRef<Engine::UI::Image> _hasNew;
    Data::MapScreenState _windowType{};
    ::Metagame::EntityType _entityType{};
    ::Metagame::EntityType _unlockContentRefreshs{};
    UI::Metagame::RegisterRefreshEvent _registrRefreshEvent;
    UI::Metagame::UseEntityEvent _useEntityEvent;
    Engine::UI::UIEvent<> _playUseEffectEvent;
    UI::Metagame::OpenWindowEvent _openWindowEvent;
    // Set by Redraw from the count, or by WaitCanTake when the minimum is due.
    bool _canTake = false;
    // The held item the cap applies to; its count is read at the tap, not at the redraw.
    std::shared_ptr<const ::Metagame::MetagameTablesData::InventoryItems::InventoryItem> _currency;
    // Cap on the currency, not on the building's own store; negative means none.
    std::int32_t _storageLimit = -1;
    // Kept whole so that an unlock arriving after the record can still draw it.
    std::optional<::Metagame::MiningRefreshInfo> _mRefreshInfo;
    // Until an unlock event sets it, Redraw leaves the icon alone.
    bool _contentUnlock = false;
    // Through _registrRefreshEvent, which they refer to.
    Runtime::ScopedSubscription _refreshSubscription;
    // Members are destroyed in reverse order, so both subscriptions end before the event they
    // point to.
    Runtime::ScopedSubscription _unlockSubscription;
};

} // namespace UI::Map
