#pragma once

#include "ui/metagame/MetaGameUIEvents.h"
#include "ui/metagame/RefreshItemInfo.h"

#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Text.h"

namespace UI::Metagame::View {

// The player's level number; a change fades the old number out after a delay and the new one in, on real time.
class PlayerLevelInfoView : public Engine::Component {
public:
    virtual void Refresh(const RefreshItemInfo& item);

    RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }

    // Editor values.
    void SetCountText(Engine::UI::Text* countText) { _countText = countText; }
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }

    HALVO_FIELDS(PlayerLevelInfoView, HALVO_FIELD(_countText, "_countText"),
                 HALVO_FIELD(_timeAnimation, "_timeAnimation"), HALVO_FIELD(_delay, "_delay"),
                 HALVO_FIELD(_entityType, "_entityType"), HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Tween::Handle FadeText(float alpha);

    Engine::ObjectRef<Engine::UI::Text> _countText;
    float _timeAnimation = 0.5f;
    float _delay = 1.0f;
    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    RegisterRefreshEvent _registrRefreshEvent;
    bool _inited = false;
    Engine::Tween::Handle _curTweener;
    // Through _registrRefreshEvent, which it refers to.
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::View
