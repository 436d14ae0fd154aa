#pragma once

#include "data/views/RaidMissionsInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <functional>

namespace UI::Map {

class RaidView;

// One raid site of the map's UI layer: its button and the world effect made under it once.
class RaidUIView : public Engine::Component {
public:
    void Init(Engine::Render::Camera* camera, Engine::Transform* parent, RaidView* proto);
    void SetData(::Metagame::RaidState state, const ::Metagame::RaidMissionInfo& raid, std::function<void()> action);

    RaidView* raidView() const;
    void SetButton(Engine::UI::Button* button) { _button = button; }

    HALVO_FIELDS(RaidUIView, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_raidView, "_raidView"))

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<RaidView> _raidView;
};

} // namespace UI::Map
