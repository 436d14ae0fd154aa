/*
 * Checks that LegacyGameSave::savePath returns the app's files folder through a scripted Java
 * environment, and that a Java exception or a null result becomes one logged error and a failed
 * result. Both paths also count the live Java objects afterwards, so a reference leaked on an
 * early return would show.
 */
#include "game/utilites/LegacyGameSave.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

namespace Game::Utilites {
namespace {

using Engine::Android::HostJavaEnvironment;

class LegacyGameSaveTest : public ::testing::Test {
protected:
    // The scripted failures live in static state, so they are cleared here to keep them out of the
    // next test.
    ~LegacyGameSaveTest() override { HostJavaEnvironment::Reset(); }

    Engine::TestDataRoot data;
    Runtime::LogCapture log;
};

TEST_F(LegacyGameSaveTest, IsTheAppsFilesFolder) {
    auto path = LegacyGameSave::savePath();
    ASSERT_TRUE(path.Ok()) << path.message();
    EXPECT_EQ(path.value(), Engine::Application::filesDir());
    EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "every Java reference is released";
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LegacyGameSaveTest, AFailingJavaCallIsLoggedAndAnsweredAsFailed) {
    struct Case {
        const char* member;
        bool returnsNull;
    };
    // The first call fails with an exception, the other two return null without one.
    const Case cases[] = {{"getFilesDir", false}, {"currentActivity", true}, {"getAbsolutePath", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        HostJavaEnvironment::Reset();
        // Emptied on each pass, so that the count of one error below belongs to the current case.
        log.Clear();
        if (c.returnsNull)
            HostJavaEnvironment::Script().ReturnNullOn(c.member);
        else
            HostJavaEnvironment::Script().FailOn(c.member, "java.lang.SecurityException: denied");
        auto path = LegacyGameSave::savePath();
        EXPECT_FALSE(path.Ok());
        EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u) << ::testing::PrintToString(log.Messages());
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "LegacyGameSave.savePath"));
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u);
    }
}

} // namespace
} // namespace Game::Utilites
