#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/OperationType.h"

#include "data/models/EntityType.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace UI::Metagame {

// A view's callback for the records of one entity type. Callbacks are told apart like delegates: the same member
// function on the same object is the same callback, so it unregisters with a newly made one; any other callable
// (MakeEntityRefresher's) only with its copies, which is what the scoped registrations keep.
using EntityRefresher = Runtime::Delegate<void(const std::shared_ptr<::Metagame::BaseRefreshInfo>&)>;

namespace Detail {

// The record a typed refresh takes: a const T&, or a std::shared_ptr<const T> when the view keeps the record.
template <class T> struct RefreshRecord {
    using Type = T;
    static constexpr bool shared = false;
};
template <class T> struct RefreshRecord<std::shared_ptr<const T>> {
    using Type = T;
    static constexpr bool shared = true;
};

// Logs that a refresher of `entityType` expecting `expected` was handed `record` (null: none).
void LogUnexpectedRecord(::Metagame::EntityType entityType, const std::type_info& expected,
                         const ::Metagame::BaseRefreshInfo* record);

} // namespace Detail

// A callback that hands `view` the records of `entityType` that are a T, cast once here. Any other record, or none,
// is not delivered; the first one is logged with the entity type and the expected record (once per callback, its
// copies included). The view outlives the callback's registration.
template <class T, class View>
EntityRefresher MakeEntityRefresher(::Metagame::EntityType entityType, View* view, void (View::*refresh)(const T&)) {
    using Record = typename Detail::RefreshRecord<T>::Type;
    if (!view || !refresh)
        throw std::invalid_argument("MakeEntityRefresher: pass a live view and its refresh method");
    return
        [entityType, view, refresh, logged = false](const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) mutable {
            if constexpr (Detail::RefreshRecord<T>::shared) {
                if (std::shared_ptr<const Record> record = std::dynamic_pointer_cast<const Record>(info)) {
                    (view->*refresh)(record);
                    return;
                }
            } else {
                if (const auto* record = dynamic_cast<const Record*>(info.get())) {
                    (view->*refresh)(*record);
                    return;
                }
            }
            if (!logged) {
                logged = true;
                Detail::LogUnexpectedRecord(entityType, typeid(Record), info.get());
            }
        };
}

// The refresh registry as the controllers and views see it. Implemented by components.
class IEntityRefreshProvider {
public:
    virtual ~IEntityRefreshProvider() = default;
    // Hands the record to every callback registered for the type, in registration order.
    virtual void Refresh(::Metagame::EntityType entityType,
                         const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) = 0;
    virtual void RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                         const EntityRefresher& refresher) = 0;
    // Registers now and unregisters the same callback when the subscription ends; nothing then when the registry
    // went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterEntityRefresherScoped(::Metagame::EntityType entityType,
                                                                            const EntityRefresher& refresher);
};

} // namespace UI::Metagame
