/*
 * Checks small value types that need no running world: the version texts composed by a build info,
 * the conversions between the game's platform enum and the engine's, and a scene field holding a
 * path. The tests share no state.
 */
#include "core/app/BuildInfo.h"
#include "core/app/HalvoPlatform.h"
#include "core/utils/SceneField.h"

#include <gtest/gtest.h>

#include <string>

namespace Halvo::Core::App {
namespace {

TEST(BuildInfoTest, DefaultsToReleaseOneZero) {
    const BuildInfo info;
    EXPECT_EQ(info.major, 1);
    EXPECT_EQ(info.minor, 0);
    EXPECT_EQ(info.internalBuildIndex, 0);
    EXPECT_EQ(info.buildType, BuildType::Release);
    EXPECT_EQ(info.GetVersionName(), "1.0");
}

TEST(BuildInfoTest, VersionTexts) {
    BuildInfo info;
    info.major = 2;
    info.minor = 5;
    info.internalBuildIndex = 318;
    EXPECT_EQ(info.GetVersionName(), "2.5");
    EXPECT_EQ(info.GetFullVersionName(), "2.5.318");

    struct Case {
        BuildType type;
        const char* expected;
    };
    // The form depends on the type passed in, not on the object's own buildType, which stays at
    // Release here. None gives the short text, while Release and Debug add the build index 318.
    for (const Case c :
         {Case{BuildType::None, "2.5"}, Case{BuildType::Release, "2.5.318"}, Case{BuildType::Debug, "2.5.318"}})
        EXPECT_EQ(info.GetBucketVersionName(c.type), c.expected) << static_cast<int>(c.type);
}

TEST(HalvoPlatformTest, Conversions) {
    using namespace HalvoPlatformExtension;
    EXPECT_EQ(GetCurrentPlatform(), HalvoPlatform::Android);

    // Of these platforms only Android keeps its identity. The other three all become Editor, and
    // Editor converts back to None, so a round trip loses which one it was.
    struct ToRuntime {
        HalvoPlatform platform;
        Engine::RuntimePlatform expected;
    };
    for (const ToRuntime c : {ToRuntime{HalvoPlatform::Android, Engine::RuntimePlatform::Android},
                              ToRuntime{HalvoPlatform::None, Engine::RuntimePlatform::Editor},
                              ToRuntime{HalvoPlatform::iOS, Engine::RuntimePlatform::Editor},
                              ToRuntime{HalvoPlatform::WebGL, Engine::RuntimePlatform::Editor}})
        EXPECT_EQ(ToRuntimePlatform(c.platform), c.expected) << static_cast<int>(c.platform);

    EXPECT_EQ(ToHalvoPlatform(Engine::RuntimePlatform::Android), HalvoPlatform::Android);
    EXPECT_EQ(ToHalvoPlatform(Engine::RuntimePlatform::Linux), HalvoPlatform::None);
    EXPECT_EQ(ToHalvoPlatform(Engine::RuntimePlatform::Editor), HalvoPlatform::None);
}

using Halvo::Core::SceneField;

TEST(SceneFieldTest, EmptyPathIsNull) {
    SceneField field;
    EXPECT_TRUE(field.isNull());
    EXPECT_EQ(static_cast<const std::string&>(field), "");

    field.SetScenePath("Scenes/Map");
    EXPECT_FALSE(field.isNull());
    // This relies on the implicit conversion to a string, which the explicit cast above does not
    // exercise.
    const std::string path = field;
    EXPECT_EQ(path, "Scenes/Map");
}

} // namespace
} // namespace Halvo::Core::App
