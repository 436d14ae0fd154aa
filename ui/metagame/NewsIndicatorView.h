#pragma once

#include "data/views/IUnlockInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/NewsItemInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"

#include <memory>
#include <vector>

namespace UI::Metagame {
class MetaGameUIController;
}

namespace UI::Metagame::Windows::MainWindow::View {

// The badge of items that are unlocked and not yet opened. When it starts it subscribes, on the UI controller
// among its ancestors, to the item records of one entity type and to the unlock record of its feature; it shows
// while the feature is unlocked and more than the base count of items are news.
//
// Without a controller among its ancestors it stays hidden and logs one warning.
class NewsIndicatorView : public Engine::Component {
public:
    virtual void Init();
    // The item records of the entity type, never null; held by the badges that ask them again later.
    virtual void Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info);
    virtual void RefreshIndicator();
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);

    const std::vector<NewsItemInfo>& newIndicateIDs() const { return _newIndicateIDs; }

    // Editor values.
    void SetNewIndicator(Engine::UI::Image* image) { _newIndicator = image; }
    void SetEntityTypes(::Metagame::EntityType entityTypeRefresh, ::Metagame::EntityType unlockContentRefresh) {
        _entityTypeRefresh = entityTypeRefresh;
        _unlockContentRefresh = unlockContentRefresh;
    }
    void SetBaseCount(int baseCount) { _baseCount = baseCount; }

    HALVO_FIELDS(NewsIndicatorView, HALVO_FIELD(_newIndicator, "_newIndicator"),
                 HALVO_FIELD(_entityTypeRefresh, "_entityTypeRefresh"),
                 HALVO_FIELD(_unlockContentRefresh, "_unlockContentRefresh"), HALVO_FIELD(_baseCount, "_baseCount"))

protected:
    void Start() override;
    void OnDestroy() override;
    void SetIndicator(bool shown);
    // The controller found when the badge started, while it lives.
    MetaGameUIController* controller() const;

    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    ::Metagame::EntityType _entityTypeRefresh = ::Metagame::EntityType::Unknown;
    ::Metagame::EntityType _unlockContentRefresh = ::Metagame::EntityType::Unknown;
    int _baseCount = 0;
    std::vector<NewsItemInfo> _newIndicateIDs;
    bool _unlock = false;
    Engine::ObjectRef<MetaGameUIController> _metagameUIContorller;

private:
    Runtime::ScopedSubscription _refreshSubscription;
    Runtime::ScopedSubscription _unlockSubscription;
};

} // namespace UI::Metagame::Windows::MainWindow::View
