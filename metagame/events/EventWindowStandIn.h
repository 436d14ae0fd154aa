#pragma once

#include "data/models/EntityType.h"
#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/IPremiumAccessWindow.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace Metagame::Events {

// Holds the event windows' place on the map until the real windows are built: it registers for the event switch,
// the event's missions and its reward track when it wakes, so the events controller finds listeners, and keeps the
// records pushed to each in order. A type also carries other records (the content unlocks reach 11012), so a
// record is looked up by its class. It is also the map's premium access window: the offers pushed to 11014 and
// those the UI controller hands it are kept the same way.
class EventWindowStandIn : public Engine::Component, public UI::Metagame::IPremiumAccessWindow {
public:
    // The switch (11012), the missions (11013), the track (11011) and the premium offer (11014).
    static std::span<const EntityType> RecordedTypes();

    // The last record of the type, or none.
    std::shared_ptr<BaseRefreshInfo> Last(EntityType entityType) const;
    // The last record of the type that is a T, or none.
    template <class T> std::shared_ptr<T> Last(EntityType entityType) const {
        const auto found = _records.find(entityType);
        if (found != _records.end())
            for (auto record = found->second.rbegin(); record != found->second.rend(); ++record)
                if (auto typed = std::dynamic_pointer_cast<T>(*record))
                    return typed;
        return nullptr;
    }
    int PushCount(EntityType entityType) const;
    int OpenCount() const { return _opened; }

    void SetMetagameUIController(UI::Metagame::MetaGameUIController* controller);

    // IPremiumAccessWindow.
    void Refresh(const std::shared_ptr<::Metagame::PremiumAccessInfo>& info) override;
    void OpenWithFade() override { ++_opened; }

    HALVO_FIELDS(EventWindowStandIn, HALVO_FIELD(_metagameUIController, "_metagameUIController"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Register();
    void Keep(EntityType entityType, const std::shared_ptr<BaseRefreshInfo>& info);

    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metagameUIController;
    std::map<EntityType, std::vector<std::shared_ptr<BaseRefreshInfo>>> _records;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    int _opened = 0;
};

} // namespace Metagame::Events
