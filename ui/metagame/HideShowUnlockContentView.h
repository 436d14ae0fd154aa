/*
 * Declares a component that ties the visibility of one transform's object to a list of entity
 * types. Start registers UnlockRefresh for each listed type through the refresh event and keeps
 * the subscriptions, which OnDestroy ends.
 */
#pragma once

#include "data/views/UnlockContentInfo.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <vector>

namespace UI::Metagame::Windows::MainWindow::View {

// Hides its content until one of its features is unlocked; nothing hides it again while the view lives.
class HideShowUnlockContentView : public Engine::Component {
public:
    // Checks the type itself, so a direct call with an unlisted type has no effect.
    virtual void UnlockRefresh(const ::Metagame::UnlockContentInfo& info);

    // Returns the member itself, so changes made through it before Start apply to the
    // registrations.
    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetContent(Engine::Transform* content) { _content = content; }
    // Set this before Start: a later list changes what UnlockRefresh accepts but registers nothing
    // new.
    void SetUnlockContentEntityTypes(std::vector<::Metagame::EntityType> entityTypes) {
        _unlockContentEntityTypes = std::move(entityTypes);
    }

    // The subscriptions are left out, being made anew by Start.
    HALVO_FIELDS(HideShowUnlockContentView, HALVO_FIELD(_content, "_content"),
                 HALVO_FIELD(_unlockContentEntityTypes, "_unlockContentEntityTypes"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::Transform> _content;
    std::vector<::Metagame::EntityType> _unlockContentEntityTypes;
    RegisterRefreshEvent _registrRefreshEvent;
    // One per entity type, through _registrRefreshEvent.
    std::vector<Runtime::ScopedSubscription> _unlockSubscriptions;
};

} // namespace UI::Metagame::Windows::MainWindow::View
