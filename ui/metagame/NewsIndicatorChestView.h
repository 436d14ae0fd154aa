#pragma once

#include "data/views/ChestSlotInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/ChestStateInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// The badge of the four chest slots: on while the chests are unlocked and some chest can be opened, or some chest
// waits to start unlocking while no other chest unlocks (only one unlocks at a time).
class NewsIndicatorChestView : public Engine::Component {
public:
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);
    void Refresh(::Metagame::EntityType entityType, const ::Metagame::Chests::ChestSlotInfo& info);
    void RefreshSlot1(const ::Metagame::Chests::ChestSlotInfo& info);
    void RefreshSlot2(const ::Metagame::Chests::ChestSlotInfo& info);
    void RefreshSlot3(const ::Metagame::Chests::ChestSlotInfo& info);
    void RefreshSlot4(const ::Metagame::Chests::ChestSlotInfo& info);
    void RefreshIndicator();

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetNewIndicator(Engine::UI::Image* image) { _newIndicator = image; }
    void SetUnlockContentRefresh(::Metagame::EntityType entityType) { _unlockContentRefresh = entityType; }

    HALVO_FIELDS(NewsIndicatorChestView, HALVO_FIELD(_newIndicator, "_newIndicator"),
                 HALVO_FIELD(_unlockContentRefresh, "_unlockContentRefresh"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::UI::Image> _newIndicator;
    RegisterRefreshEvent _registrRefreshEvent;
    ::Metagame::EntityType _unlockContentRefresh = ::Metagame::EntityType::Unknown;
    bool unlock = false;
    std::vector<ChestStateInfo> _chestStates;
    // Through _registrRefreshEvent: the four slots', then the unlock's.
    std::vector<Runtime::ScopedSubscription> _refreshSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
