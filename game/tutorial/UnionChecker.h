#pragma once

#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/TutorialCheckersUnionType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// Combines polled checkers: AND is true when all are (an empty list too), OR when any is (never for an empty
// list). The checkers are asked in list order up to the deciding one. They poll only while the union is enabled.
class UnionChecker : public RefreshTutorialChecker {
public:
    bool Check() override;

    HALVO_FIELDS_DERIVED(UnionChecker, RefreshTutorialChecker, HALVO_FIELD(_checkersUnionType, "_checkersUnionType"),
                         HALVO_FIELD(_checkers, "_checkers"))

protected:
    void Awake() override { EnableCheckers(false); }
    void OnEnable() override { EnableCheckers(true); }
    void OnDisable() override { EnableCheckers(false); }

private:
    void EnableCheckers(bool enable);

    TutorialCheckersUnionType _checkersUnionType = TutorialCheckersUnionType::OR;
    std::vector<Engine::ObjectRef<RefreshTutorialChecker>> _checkers;
};

} // namespace Game::Tutorial
