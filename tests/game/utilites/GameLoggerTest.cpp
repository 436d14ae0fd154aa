/*
 * Checks that a new logger lists six named layers, all switched on, while the static Log call
 * still leaves the runtime log empty.
 */
#include "game/utilites/GameLogger.h"

#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Utilites {
namespace {

TEST(GameLoggerTest, HasOneSwitchPerLayerAllOn) {
    GameLogger logger;
    std::vector<std::string> names;
    for (const LayerLogData& layer : logger.loggerList()) {
        names.push_back(layer.Name);
        EXPECT_TRUE(layer.Toggle) << layer.Name;
    }
    // The order is compared as well as the names, so adding, renaming or moving a layer fails
    // here.
    EXPECT_EQ(names,
              (std::vector<std::string>{"Player", "PlayerStateMachine", "Enemy", "Traps", "EventSchedule", "Weapon"}));
}

TEST(GameLoggerTest, LogWritesNothing) {
    Runtime::LogCapture log;
    GameLogger::Log(LogLayer::PlayerStateMachine, "Enter RunState");
    GameLogger::Log(LogLayer::Weapon, "hit");
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Game::Utilites
