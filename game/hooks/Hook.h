#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Hooks {

// Which side the hero can hang from.
enum class HookType { Left = 0, Right = 1, DoubleSide = 2 };
HALVO_ENUM(HookType, Left, Right, DoubleSide)

// A hook object on the Hooks layer that the hang sensors find; its points are where reach is measured from.
// Authored on the level, read by the sensors.
class Hook : public Engine::Component {
public:
    HookType Type = HookType::Left;
    std::vector<Engine::ObjectRef<Engine::Transform>> Points;

    HALVO_FIELDS(Hook, HALVO_FIELD(Type, "Type"), HALVO_FIELD(Points, "Points"))
};

} // namespace Game::Hooks
