/*
 * Asks the listed checkers for one joint answer and switches their polling together with its own.
 */
#include "game/tutorial/UnionChecker.h"

#include <algorithm>

namespace Game::Tutorial {

bool UnionChecker::Check() {
    // A checker that is gone counts as false.
    const auto holds = [](const Engine::ObjectRef<RefreshTutorialChecker>& checker) {
        RefreshTutorialChecker* live = checker.Get();
        return live && live->Check();
    };
    // For true, false, true, AND stops at the second and gives false, while OR stops at the first
    // and gives true.
    switch (_checkersUnionType) {
    case TutorialCheckersUnionType::AND:
        return std::all_of(_checkers.begin(), _checkers.end(), holds);
    case TutorialCheckersUnionType::OR:
        return std::any_of(_checkers.begin(), _checkers.end(), holds);
    }
    // Reached only by a value that is neither.
    return false;
}

void UnionChecker::EnableCheckers(bool enable) {
    for (const Engine::ObjectRef<RefreshTutorialChecker>& checker : _checkers)
        if (RefreshTutorialChecker* live = checker.Get())
            live->SetEnabled(enable);
}

} // namespace Game::Tutorial
