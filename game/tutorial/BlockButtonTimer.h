#pragma once

#include "game/tutorial/TutorialStepInit.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

namespace Game::Tutorial {

// Blocks its button for the whole seconds of `_blockTime` of real time when its step starts, so the player reads
// the panel first. The button comes back even when the step has ended meanwhile.
class BlockButtonTimer : public TutorialStepInit {
public:
    void Init() override;

    HALVO_FIELDS(BlockButtonTimer, HALVO_FIELD(_button, "_button"), HALVO_FIELD(_blockTime, "_blockTime"))

private:
    Engine::ObjectRef<Engine::UI::Button> _button;
    float _blockTime = 0.0f;
};

} // namespace Game::Tutorial
