#pragma once

#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/SimpleTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Tutorial {

// Fires when it starts if the player has finished at least `_missionsFinishedCount` story missions; never later.
class StorylineMissionFinishedChecker : public SimpleTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_respondent);
        return checkers && checkers->IsStorylineMissionFinishedCount(_missionsFinishedCount);
    }

    HALVO_FIELDS(StorylineMissionFinishedChecker, HALVO_FIELD(_missionsFinishedCount, "_missionsFinishedCount"))

protected:
    void Init() override { _respondent = GetComponentInParent<ITutorialHelper>(); }

private:
    std::int32_t _missionsFinishedCount = 0;
    Engine::ObjectRef<ITutorialHelper> _respondent;
};

} // namespace Game::Tutorial
