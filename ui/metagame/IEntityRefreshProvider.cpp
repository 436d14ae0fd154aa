/*
 * Holds the parts of the refresh registry that need no template: the report of a mismatched
 * record, and a registration that undoes itself through the same virtual call that made it.
 */
#include "ui/metagame/IEntityRefreshProvider.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TypeName.h"

#include <string>

namespace UI::Metagame {

void Detail::LogUnexpectedRecord(::Metagame::EntityType entityType, const std::type_info& expected,
                                 const ::Metagame::BaseRefreshInfo* record) {
    // The null check comes first because typeid on a dereferenced null pointer throws. For a real
    // record it gives the derived type, not BaseRefreshInfo.
    const std::string got = record ? Runtime::TypeName(typeid(*record)) : std::string("no record");
    Runtime::Log::Error("Refresh of " + Runtime::EnumName(entityType) + ": a view expecting " +
                        Runtime::TypeName(expected) + " got " + got +
                        "; not delivered (further ones to this view are not logged). Push the record the view "
                        "registered for");
}

Runtime::ScopedSubscription IEntityRefreshProvider::RegisterEntityRefresherScoped(::Metagame::EntityType entityType,
                                                                                  const EntityRefresher& refresher) {
    RegisterEntityRefresher(OperationType::Register, entityType, refresher);
    // The refresher is captured by copy, as the caller's reference may be gone when the
    // subscription ends, and a copy still counts as the same callback. The registry comes in as an
    // argument instead of a captured this.
    return Engine::ScopedSubscriptionOn(*this, [entityType, refresher](IEntityRefreshProvider& registry) {
        registry.RegisterEntityRefresher(OperationType::Unregister, entityType, refresher);
    });
}

} // namespace UI::Metagame
