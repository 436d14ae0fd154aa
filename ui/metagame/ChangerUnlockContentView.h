/*
 * Declares a view that switches between two images as unlock notifications arrive. The entity
 * types are set beforehand, Start registers the view once for each entry through its own event,
 * and OnDestroy gives the registrations up.
 */
#pragma once

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Image.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// Shows the icon of a feature while it is unlocked and a lock while it is not.
class ChangerUnlockContentView : public Engine::Component {
public:
    // Registered by member pointer, so an override in a subclass receives the notifications.
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetImages(Engine::UI::Image* icon, Engine::UI::Image* lock) {
        _icon = icon;
        _lock = lock;
    }
    // Has to run before Start, which reads the list once; a later change registers nothing.
    void SetUnlockContentRefreshs(std::vector<::Metagame::EntityType> entityTypes) {
        _unlockContentRefreshs = std::move(entityTypes);
    }

    HALVO_FIELDS(ChangerUnlockContentView, HALVO_FIELD(_icon, "_icon"), HALVO_FIELD(_lock, "_lock"),
                 HALVO_FIELD(_unlockContentRefreshs, "_unlockContentRefreshs"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::UI::Image> _icon;
    Engine::ObjectRef<Engine::UI::Image> _lock;
    std::vector<::Metagame::EntityType> _unlockContentRefreshs;
    // Declared before the subscriptions, so it is destroyed after them, as members go in reverse
    // order.
    RegisterRefreshEvent _registrRefreshEvent;
    // One per entity type, through _registrRefreshEvent.
    std::vector<Runtime::ScopedSubscription> _unlockSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
