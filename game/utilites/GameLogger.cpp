/*
 * Builds one switch per layer in enum order, so a switch's index in _loggerList equals its layer's
 * number.
 */
#include "game/utilites/GameLogger.h"

namespace Game::Utilites {

GameLogger::GameLogger() {
    for (int layer = 0; layer < static_cast<int>(LogLayer::LayersCount); ++layer)
        _loggerList.emplace_back(Runtime::EnumName(static_cast<LogLayer>(layer)), true);
}

} // namespace Game::Utilites
