#pragma once

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/NewsEntityInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The badge of features that were unlocked and not yet seen, subscribed on the UI controller among its ancestors
// (none there: it subscribes to nothing and stays off).
class NewsIndicatorUnlockContentView : public Engine::Component {
public:
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);
    virtual void RefreshIndicator();

    const std::vector<NewsEntityInfo>& newIndicateEntity() const { return _newIndicateEntity; }

    // Editor values.
    void SetNewIndicator(Engine::UI::Image* image) { _newIndicator = image; }
    void SetUnlockContentRefreshs(std::vector<::Metagame::EntityType> entityTypes) {
        _unlockContentRefreshs = std::move(entityTypes);
    }

    HALVO_FIELDS(NewsIndicatorUnlockContentView, HALVO_FIELD(_newIndicator, "_newIndicator"),
                 HALVO_FIELD(_unlockContentRefreshs, "_unlockContentRefreshs"))

protected:
    void Start() override;
    void OnDestroy() override;
    void SetIndicator(bool shown);

    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    std::vector<::Metagame::EntityType> _unlockContentRefreshs;
    std::vector<NewsEntityInfo> _newIndicateEntity;

private:
    // One per entity type, in their order.
    std::vector<Runtime::ScopedSubscription> _unlockSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
