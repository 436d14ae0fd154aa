#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/NewsEntityInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace UI::Metagame::Windows::MainWindow::View {

// The badge of features that were unlocked and not yet seen, subscribed on the UI controller among its ancestors
// (none there: it subscribes to nothing and stays off).
class NewsIndicatorUnlockContentView : public Engine::Component {
public:
    virtual void UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info);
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
    Engine::ObjectRef<MetaGameUIController> _metaGameUIController;

private:
    void UnlockRefreshEntry(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) { UnlockRefresh(info); }
};

} // namespace UI::Metagame::Windows::MainWindow::View
