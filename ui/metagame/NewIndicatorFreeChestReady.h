#pragma once

#include "data/views/StoreProductViewInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// A counted source: a free store chest is ready. A record whose timer still runs waits that long on real time and
// then steps the badges up; each new record replaces the wait of the one before, so a stale timer never fires.
class NewIndicatorFreeChestReady : public Engine::Component {
public:
    void Refresh(const ::Metagame::Store::StoreProductViewInfo& product);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }
    bool hasNews() const { return _hasNews; }

    // Editor values.
    void SetNewsViews(std::vector<SimpleNewsIndicatorView*> views);
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }

    HALVO_FIELDS(NewIndicatorFreeChestReady, HALVO_FIELD(_newsViews, "_newsViews"),
                 HALVO_FIELD(_entityType, "_entityType"), HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void SetHasNews(bool hasNews);
    Engine::Routine WaitReady(double seconds);

    std::vector<Engine::ObjectRef<SimpleNewsIndicatorView>> _newsViews;
    RegisterRefreshEvent _registrRefreshEvent;
    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    bool _hasNews = false;
    Engine::Coroutine _waitRoutine;
    // Through _registrRefreshEvent, which it refers to.
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::Windows::MainWindow::View
