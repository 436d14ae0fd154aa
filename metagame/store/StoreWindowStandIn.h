#pragma once

#include "data/models/EntityType.h"
#include "data/views/BaseRefreshInfo.h"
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

namespace Metagame::Store {

// Holds the store window's place on the map until the real window is built: it registers for every slot of the
// store and for the in-app store's window entity when it wakes, so the store controllers find their callbacks, and
// keeps the last record pushed to each with a count of the pushes.
class StoreWindowStandIn : public Engine::Component {
public:
    // The entity types it registers for: the stash, jeweller and market places, then the in-app store's window.
    static std::span<const EntityType> RecordedTypes();

    // The last record pushed for the type, or none.
    std::shared_ptr<BaseRefreshInfo> Last(EntityType entityType) const;
    template <class T> std::shared_ptr<T> Last(EntityType entityType) const {
        return std::dynamic_pointer_cast<T>(Last(entityType));
    }
    int PushCount(EntityType entityType) const;
    // How many types have received at least one record.
    int FilledCount() const { return static_cast<int>(_records.size()); }

    void SetMetagameUIController(UI::Metagame::MetaGameUIController* controller);

    HALVO_FIELDS(StoreWindowStandIn, HALVO_FIELD(_metagameUIController, "_metagameUIController"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Slot {
        std::shared_ptr<BaseRefreshInfo> last;
        int pushes = 0;
    };

    void Register();

    Engine::ObjectRef<UI::Metagame::MetaGameUIController> _metagameUIController;
    std::map<EntityType, Slot> _records;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

} // namespace Metagame::Store
