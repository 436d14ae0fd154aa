/*
 * Declares a component that holds a text, an entity type and a refresh subscription, which lasts
 * from Start to OnDestroy.
 */
#pragma once

#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/RefreshItemInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Text.h"

namespace UI::Metagame::View {

// A plain counter that registers with the nearest refresh provider above it.
class SimpleItemInfoView : public Engine::Component {
public:
    // Called by the provider through the refresher made in Start; without a text it does nothing.
    void Refresh(const RefreshItemInfo& item);

    // Editor values.
    void SetCountText(Engine::UI::Text* countText) { _countText = countText; }
    // Must be set before Start, which reads it once to register; a later change does not move the
    // subscription.
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }

    HALVO_FIELDS(SimpleItemInfoView, HALVO_FIELD(_countText, "_countText"), HALVO_FIELD(_entityType, "_entityType"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::UI::Text> _countText;
    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::View
