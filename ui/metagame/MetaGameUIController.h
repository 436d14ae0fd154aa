#pragma once

#include "data/BaseRefreshInfo.h"
#include "ui/metagame/IChestFlyEffect.h"
#include "ui/metagame/ICloseButton.h"
#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/OperationType.h"

#include "data/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace UI::Metagame {

// The hub of the map screen's interface, one per map scene. Its refresh registry: views register a callback per
// entity type when they are created and withdraw it when destroyed; controllers push view records to every
// callback of a type. Views never pull.
class MetaGameUIController : public Engine::Component, public IEntityRefreshProvider {
public:
    // Combines the callback after those of the type (twice registered, twice called), or removes its last
    // occurrence. A registration then asks the force refresher, when set, to push the type's current state.
    void RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                 const EntityRefresher& refresher) override;
    // Calls the type's callbacks, as registered when the call began, in order; nothing when there are none. A
    // callback that throws stops the rest and the error reaches the caller.
    void Refresh(::Metagame::EntityType entityType,
                 const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) override;
    // The type's callbacks combined as they are now; empty when there are none.
    EntityRefresher GetEntityTypeRefresher(::Metagame::EntityType entityType) const;
    // Nothing registers by id: always empty.
    EntityRefresher GetEntityIDRefresher(const std::string& entityID) const;
    // Told the entity type after each registration; set by the map-scene controller when it starts.
    void SetEntityForceRefresher(std::function<void(::Metagame::EntityType)> entityForceRefresher);

    RefreshRaidInfoEvent& GetRaidFillEvent() { return _radeFillEvent; }
    RefreshHeroInfoEvent& GetHeroFillEvent() { return _heroFillEvent; }
    InitHeroInfoEvent& GetHeroInitEvent() { return _heroInitEvent; }
    // False until one frame after start; the map-scene controller waits for it before placing the camera.
    bool IsScrollPositionInited() const { return _scrollPositionInited; }
    // Seconds of the fades of the popups the controller opens and closes.
    float fadeTime() const { return _fadeTime; }

    // Scene wiring.
    void SetCloseButton(View::ICloseButton* closeButton) { _closeButton = closeButton; }
    void SetChestFlyEffect(IChestFlyEffect* chestFlyEffect) { _chestFlyEffect = chestFlyEffect; }
    void SetCameraScroller(Engine::Component* cameraScroller) { _cameraScroller = cameraScroller; }

    HALVO_FIELDS(MetaGameUIController, HALVO_FIELD(_chestFlyEffect, "_chestFlyEffect"),
                 HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_cameraScroller, "_cameraScroller"),
                 HALVO_FIELD(_fadeTime, "_fadeTime"))

protected:
    void Start() override;

private:
    using RefresherList = std::shared_ptr<const std::vector<EntityRefresher>>;

    Engine::Routine InitScrollPosition();

    // Lists are replaced, never changed in place: a refresh walks the list it started with.
    std::unordered_map<::Metagame::EntityType, RefresherList> _entityTypeRefresherList;
    std::unordered_map<std::string, EntityRefresher> _entityIDRefresherList;
    Engine::ObjectRef<IChestFlyEffect> _chestFlyEffect;
    Engine::ObjectRef<View::ICloseButton> _closeButton;
    Engine::ObjectRef<Engine::Component> _cameraScroller;
    float _fadeTime = 0.3f;
    RefreshRaidInfoEvent _radeFillEvent;
    RefreshHeroInfoEvent _heroFillEvent;
    InitHeroInfoEvent _heroInitEvent;
    bool _scrollPositionInited = false;
    std::function<void(::Metagame::EntityType)> _entityForceRefresher;
};

} // namespace UI::Metagame
