#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <cstdint>

namespace UI::GameElements {

// A count shown as text; a scene event drives it.
class HeavyAttackCountView : public Engine::Component {
public:
    void Refresh(std::int32_t count);

    HALVO_FIELDS(HeavyAttackCountView, HALVO_FIELD(_count, "_count"))

private:
    Engine::ObjectRef<Engine::UI::Text> _count;
};

} // namespace UI::GameElements
