#pragma once

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/NewsEntityInfo.h"
#include "ui/metagame/SimpleNewsIndicatorView.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// A counted source of newly unlocked features: steps its badges up when some feature becomes news and down when
// none is any more. Subscribed on the UI controller among its ancestors, when there is one.
class SwitcherNewsIndicatorUnlockContentView : public Engine::Component {
public:
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);
    virtual void RefreshIndicator();

    bool hasNews() const { return _hasNews; }

    // Editor values.
    void SetIndicatorViews(std::vector<SimpleNewsIndicatorView*> views);
    void SetUnlockContentRefreshs(std::vector<::Metagame::EntityType> entityTypes) {
        _unlockContentRefreshs = std::move(entityTypes);
    }

    HALVO_FIELDS(SwitcherNewsIndicatorUnlockContentView, HALVO_FIELD(_indicatorViews, "_indicatorViews"),
                 HALVO_FIELD(_unlockContentRefreshs, "_unlockContentRefreshs"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<Engine::ObjectRef<SimpleNewsIndicatorView>> _indicatorViews;
    std::vector<::Metagame::EntityType> _unlockContentRefreshs;
    std::vector<NewsEntityInfo> _newIndicateEntity;
    bool _hasNews = false;
    // One per entity type, in their order.
    std::vector<Runtime::ScopedSubscription> _unlockSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
