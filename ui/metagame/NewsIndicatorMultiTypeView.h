/*
 * Declares a badge that owns the register event it subscribes on, so it needs no controller among
 * its ancestors. Start reads the entity types to subscribe; after that each record updates the
 * news list or the unlock flag, and RefreshIndicator derives the image from both.
 */
#pragma once

#include "data/views/IUnlockInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/NewsItemInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The item badge listening to the records of several entity types, subscribed through its register event.
class NewsIndicatorMultiTypeView : public Engine::Component {
public:
    virtual void Init();
    // Subscribed by member pointer to a virtual method, so an override in a derived class receives
    // the records.
    virtual void Refresh(const ::Metagame::IUnlockInfo& info);
    virtual void RefreshIndicator();
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetNewIndicator(Engine::UI::Image* image) { _newIndicator = image; }
    // Has to come before Start; a later call does not change the subscriptions already made.
    void SetEntityTypes(std::vector<::Metagame::EntityType> entityTypeRefreshs,
                        ::Metagame::EntityType unlockContentRefresh) {
        _entityTypeRefreshs = std::move(entityTypeRefreshs);
        _unlockContentRefresh = unlockContentRefresh;
    }
    // Starts no recount, so a new value shows at the next record.
    void SetBaseCount(int baseCount) { _baseCount = baseCount; }

    HALVO_FIELDS(NewsIndicatorMultiTypeView, HALVO_FIELD(_newIndicator, "_newIndicator"),
                 HALVO_FIELD(_entityTypeRefreshs, "_entityTypeRefreshs"),
                 HALVO_FIELD(_unlockContentRefresh, "_unlockContentRefresh"), HALVO_FIELD(_baseCount, "_baseCount"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    std::vector<::Metagame::EntityType> _entityTypeRefreshs;
    ::Metagame::EntityType _unlockContentRefresh = ::Metagame::EntityType::Unknown;
    // Declared before the subscriptions made on it, so that it is destroyed after them.
    RegisterRefreshEvent _registrRefreshEvent;
    int _baseCount = 0;
    // At most one entry per item id, so its size is the number of news.
    std::vector<NewsItemInfo> _newIndicateIDs;
    // False until an unlock record sets it, which keeps RefreshIndicator from showing the badge
    // earlier.
    bool _unlock = false;
    // Through _registrRefreshEvent: the item types' in their order, then the unlock's.
    std::vector<Runtime::ScopedSubscription> _refreshSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
