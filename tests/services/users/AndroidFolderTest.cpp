/*
 * Checks how storage folders are obtained through Java calls on Android, using a scripted Java
 * environment on the host. The normal case compares each folder with the path the engine reports.
 * The others make a chosen call throw or return null and expect a failed result that carries the
 * Java exception's text. The script is process-wide, so it is reset around every test, and failure
 * paths are also checked for Java references left unreleased.
 */
#include "services/users/AndroidFolder.h"
#include "services/users/FileStorage.h"
#include "services/users/FoldersPath.h"

#include "platform/android/HostJavaEnvironment.h"
#include "platform/engine/Application.h"

#include <gtest/gtest.h>

namespace Halvo::Users::Storage {
namespace {

using Engine::Android::HostJavaEnvironment;

class AndroidFolderTest : public ::testing::Test {
protected:
    void SetUp() override { HostJavaEnvironment::Reset(); }
    void TearDown() override {
        HostJavaEnvironment::Reset();
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u) << "every Java reference is released";
    }

    Engine::TestDataRoot _root;
};

TEST_F(AndroidFolderTest, FoldersComeFromTheCurrentActivity) {
    const std::filesystem::path data = Engine::Application::dataRoot();
    struct Case {
        const IFolderSource& source;
        std::filesystem::path expected;
    } cases[] = {
        {FoldersPath::filesFolder(), Engine::Application::filesDir()},
        {FoldersPath::cacheFolder(), Engine::Application::temporaryCachePath()},
        {FoldersPath::externalFilesFolder(), data / "external"},
        {FoldersPath::externalCacheFolder(), data / "external-cache"},
        {FoldersPath::appDataFolder(), data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.string());
        Runtime::Result<std::filesystem::path, UserFileStatus> path = c.source.GetPath();
        ASSERT_TRUE(path) << path.message();
        EXPECT_EQ(path.value(), c.expected);
    }
}

TEST_F(AndroidFolderTest, FailingJavaCallFailsTheStoreOperationAndReleasesEverything) {
    // The three calls sit at different depths: the activity is fetched first, then the folder
    // object, then its path. Each failure therefore leaves a different set of references to
    // release.
    const char* failing[] = {"getFilesDir", "currentActivity", "getAbsolutePath"};
    for (const char* name : failing) {
        SCOPED_TRACE(name);
        // Clears the failure scripted by the previous round, so only the call named in this one
        // fails.
        HostJavaEnvironment::Reset();
        HostJavaEnvironment::Script().FailOn(name, "java.lang.SecurityException: denied");
        FileStorage store(std::make_shared<AndroidDefaultFolder>("getFilesDir"));
        Runtime::Status<UserFileStatus> written = store.Write("SaveLoadData", "text");
        EXPECT_FALSE(written);
        EXPECT_NE(written.message().find("SecurityException: denied"), std::string::npos);
        // The folder still can't be resolved here, and Exists answers false instead of raising an
        // error.
        EXPECT_FALSE(store.Exists("SaveLoadData"));
        // Counted right after the failure and before any reset, so a reference leaked by the
        // failing call shows up here.
        EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u);
    }
    // Looks at the real directory without going through the Java calls, to be sure that no round
    // wrote the file.
    EXPECT_FALSE(std::filesystem::exists(Engine::Application::filesDir() / "SaveLoadData"));
}

TEST_F(AndroidFolderTest, AppDataFolderFailsOnAMissingPackage) {
    HostJavaEnvironment::Script().FailOn("getPackageInfo",
                                         "android.content.pm.PackageManager$NameNotFoundException: x");
    Runtime::Result<std::filesystem::path, UserFileStatus> path = AndroidAppDataFolder().GetPath();
    EXPECT_FALSE(path);
    EXPECT_NE(path.message().find("NameNotFoundException"), std::string::npos);
    EXPECT_EQ(HostJavaEnvironment::LiveObjects(), 0u);
}

TEST_F(AndroidFolderTest, NullFolderIsAFailureNotACrash) {
    // Android itself returns null from getExternalFilesDir when external storage is unavailable,
    // so this is an ordinary state of a device and has to become a failed result.
    HostJavaEnvironment::Script().ReturnNullOn("getExternalFilesDir");
    Runtime::Result<std::filesystem::path, UserFileStatus> path = FoldersPath::externalFilesFolder().GetPath();
    EXPECT_FALSE(path);
    EXPECT_NE(path.message().find("NullPointerException"), std::string::npos);
}

} // namespace
} // namespace Halvo::Users::Storage
