#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/OperationType.h"

#include "data/models/EntityType.h"
#include "platform/runtime/Delegate.h"

#include <memory>

namespace UI::Metagame {

// A view's callback for the records of one entity type. Callbacks are told apart like delegates: the same member
// function on the same object is the same callback, so a view unregisters with a newly made one.
using EntityRefresher = Runtime::Delegate<void(const std::shared_ptr<::Metagame::BaseRefreshInfo>&)>;

// The refresh registry as the controllers and views see it.
class IEntityRefreshProvider {
public:
    virtual ~IEntityRefreshProvider() = default;
    // Hands the record to every callback registered for the type, in registration order.
    virtual void Refresh(::Metagame::EntityType entityType,
                         const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) = 0;
    virtual void RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                         const EntityRefresher& refresher) = 0;
};

} // namespace UI::Metagame
