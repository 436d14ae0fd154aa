/*
 * Exercises the process-wide settings of Application: the data root and the folders derived from
 * it, the content paths, the opened URLs and the quit, focus and platform state. As this state is
 * static, each test creates a TestDataRoot, which points Application at a new temporary folder and
 * puts the settings back when it is destroyed. ScopedEnv does the same for environment variables.
 * Path tests compare both the returned path and what is on disk, since some getters create their
 * folder and others don't. The remaining tests check TestDataRoot itself, one of them with a
 * forked child process.
 */
#include "platform/engine/Application.h"

#include "platform/runtime/Log.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

using Engine::Application;
using Engine::TestDataRoot;
namespace fs = std::filesystem;

namespace {

// Sets (or with nullptr unsets) an environment variable for the scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : _name(name) {
        // Copied into a string before the change, because setenv or unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name))
            _old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* _name;
    // Empty means the variable was not set, which differs from being set to an empty text: the
    // destructor unsets it in the first case and restores "" in the second.
    std::optional<std::string> _old;
};

TEST(Application, WritableFoldersLieUnderTheDataRootAndAreCreatedOnUse) {
    TestDataRoot root;
    EXPECT_EQ(Application::dataRoot(), root.path());
    struct Case {
        fs::path (*get)();
        const char* name;
    } cases[] = {{Application::persistentDataPath, "persistent"},
                 {Application::filesDir, "files"},
                 {Application::temporaryCachePath, "cache"}};
    for (const auto& c : cases) {
        // Must come before the getter runs, since the call to get() is what creates the folder.
        EXPECT_FALSE(fs::exists(root.path() / c.name)) << c.name;
        EXPECT_EQ(c.get(), root.path() / c.name);
        EXPECT_TRUE(fs::is_directory(root.path() / c.name)) << c.name;
    }
    // Unlike the three getters above, this one only computes a path and leaves the disk alone, as
    // the last check shows.
    EXPECT_EQ(Application::streamingAssetsPath(), root.path() / "streaming");
    EXPECT_EQ(Application::contentPath(), root.path() / "content");
    EXPECT_FALSE(fs::exists(root.path() / "streaming"));
}

TEST(Application, FolderThatCannotBeCreatedIsLoggedOnce) {
    TestDataRoot root;
    // A regular file at that path makes creating the folder fail, whatever rights the test runs
    // with.
    std::ofstream(root.path() / "files") << "a file where the folder belongs";
    Runtime::LogCapture log;
    EXPECT_EQ(Application::filesDir(), root.path() / "files");
    // The path is returned in spite of the failure, and this second call must not log the error
    // again.
    EXPECT_EQ(Application::filesDir(), root.path() / "files");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Application: cannot create folder"));
}

TEST(Application, DefaultDataRootComesFromTheEnvironment) {
    TestDataRoot root;
    // An empty path drops the explicit root, so dataRoot() turns to the environment. The
    // TestDataRoot above is still needed to restore the earlier root at the end.
    Application::SetDataRoot({});
    struct Case {
        const char* own;
        const char* xdg;
        const char* home;
        // HALVO_DATA_DIR wins and is used as it is, XDG_DATA_HOME gets "/halvo" appended, and HOME
        // gets "/.local/share/halvo". A relative XDG_DATA_HOME is skipped, so "relative/xdg" ends
        // at the HOME path.
        fs::path expected;
    } cases[] = {
        {"/data/own", "/data/xdg", "/home/u", "/data/own"},
        {nullptr, "/data/xdg", "/home/u", "/data/xdg/halvo"},
        {nullptr, "relative/xdg", "/home/u", "/home/u/.local/share/halvo"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/halvo"},
    };
    for (const auto& c : cases) {
        // The variables go back to their old values at the end of each round. The result has to
        // follow them each time, so a root remembered from the first round would fail the second.
        ScopedEnv own("HALVO_DATA_DIR", c.own), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
        EXPECT_EQ(Application::dataRoot(), c.expected) << c.expected;
    }
}

TEST(Application, TestDataRootRemovesTheFoldersOfEndedTestsOnly) {
    // A child that makes its folder and ends without its destructor, as a killed test does.
    int pipe[2];
    // The child picks its folder after the fork, so the parent can learn the path only through
    // this pipe.
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Allocated and never deleted, so that the destructor doesn't remove the folder.
        auto* left = new TestDataRoot;
        const std::string path = left->path().string();
        const bool written = ::write(pipe[1], path.data(), path.size()) == static_cast<ssize_t>(path.size());
        // _exit skips exit handlers and static destructors, and keeps the child from going on with
        // the parent's tests.
        _exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string leftBehind(4096, '\0');
    // The parent has closed its own write end by now. If the child dies without writing, this
    // returns 0 instead of waiting forever.
    const ssize_t read = ::read(pipe[0], leftBehind.data(), leftBehind.size());
    ::close(pipe[0]);
    int status = 0;
    // Reaps the child, which would otherwise remain as a zombie with its process ID still taken.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_GT(read, 0);
    leftBehind.resize(static_cast<std::size_t>(read));
    // Shows that the folder outlived the child; otherwise its absence further down would prove
    // nothing.
    ASSERT_TRUE(fs::is_directory(leftBehind));

    // A folder of this running process looks the same but must stay.
    const fs::path live = fs::temp_directory_path() / ("halvo-test-" + std::to_string(::getpid()) + "-live");
    fs::create_directory(live);
    {
        // Constructing a TestDataRoot is what clears leftovers: the child's folder is gone right
        // after it, while the one carrying this process's ID stays.
        TestDataRoot root;
        EXPECT_FALSE(fs::exists(leftBehind));
        EXPECT_TRUE(fs::is_directory(live));
    }
    // No TestDataRoot owns this folder, so the test removes it itself.
    fs::remove_all(live);
}

TEST(Application, StreamingAndContentPathsAreSetSeparately) {
    TestDataRoot root;
    Application::SetStreamingAssetsPath("/shipped/streaming");
    Application::SetContentPath("/shipped/content");
    EXPECT_EQ(Application::streamingAssetsPath(), "/shipped/streaming");
    EXPECT_EQ(Application::contentPath(), "/shipped/content");
    // An empty path returns each setting to its default, and the defaults differ: streaming lies
    // under the data root, content under the working directory. The "content" folder under the
    // root seen in the first test is thus a setting of TestDataRoot.
    Application::SetStreamingAssetsPath({});
    Application::SetContentPath({});
    EXPECT_EQ(Application::streamingAssetsPath(), root.path() / "streaming");
    EXPECT_EQ(Application::contentPath(), fs::current_path() / "content");
}

TEST(Application, OpenURLRecordsAndLogsButRunsNothing) {
    TestDataRoot root;
    Runtime::LogCapture log;
    fs::path marker = root.path() / "ran";
    // A shell given this URL would run the part in $(...) and create the marker file, so the
    // marker's absence shows that no shell expanded it.
    std::string hostile = "https://example.invalid/?q=$(touch " + marker.string() + ")";
    Application::OpenURL("https://example.invalid/store");
    Application::OpenURL(hostile);
    // The list must hold both URLs unchanged and in call order, with nothing from earlier tests.
    EXPECT_EQ(Application::OpenedUrls(), (std::vector<std::string>{"https://example.invalid/store", hostile}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Info, "OpenURL: https://example.invalid/store"));
    EXPECT_FALSE(fs::exists(marker));
}

TEST(Application, TestDataRootRestoresEverySettingAndRemovesItsFolder) {
    const fs::path rootBefore = Application::dataRoot();
    const auto urlsBefore = Application::OpenedUrls();
    fs::path folder;
    {
        // Declared before root, so it is destroyed after it and still captures while root restores
        // the settings.
        Runtime::LogCapture log;
        TestDataRoot root;
        folder = root.path();
        EXPECT_NE(Application::dataRoot(), rootBefore);
        // The starting values are checked first, so that the changes below are known to differ
        // from them.
        EXPECT_EQ(Application::version(), "0.1.0");
        EXPECT_EQ(Application::identifier(), "com.halvo.game");
        EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::Linux);
        EXPECT_TRUE(Application::isFocused());
        EXPECT_TRUE(Application::isPlaying());
        EXPECT_FALSE(Application::QuitRequested());

        // Creates a subfolder, so the removal has to cope with a folder that isn't empty.
        Application::persistentDataPath();
        Application::SetVersion("2.5.1");
        Application::SetIdentifier("com.example.other");
        Application::SetPlatform(Engine::RuntimePlatform::Android);
        Application::SetFocused(false);
        Application::SetPlaying(false);
        Application::OpenURL("https://example.invalid/");
        // Only records the request; the process goes on, and QuitRequested() reports it until the
        // settings are restored.
        Application::Quit();
        EXPECT_EQ(Application::version(), "2.5.1");
        EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::Android);
        EXPECT_FALSE(Application::isFocused());
        EXPECT_TRUE(Application::QuitRequested());
    }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_EQ(Application::dataRoot(), rootBefore);
    EXPECT_EQ(Application::version(), "0.1.0");
    EXPECT_EQ(Application::identifier(), "com.halvo.game");
    EXPECT_EQ(Application::platform(), Engine::RuntimePlatform::Linux);
    EXPECT_TRUE(Application::isFocused());
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_FALSE(Application::QuitRequested());
    EXPECT_EQ(Application::OpenedUrls(), urlsBefore);
}

TEST(Application, TestDataRootsNestAndNeverShareAFolder) {
    TestDataRoot outer;
    {
        // The inner root takes over while it lives and hands back to the outer one, not to the
        // default. This relies on nested roots ending in reverse order.
        TestDataRoot inner;
        EXPECT_NE(inner.path(), outer.path());
        EXPECT_EQ(Application::dataRoot(), inner.path());
    }
    EXPECT_EQ(Application::dataRoot(), outer.path());
    // Neither the inner root's clearing of leftovers nor its own removal may touch the outer
    // folder.
    EXPECT_TRUE(fs::is_directory(outer.path()));
}

} // namespace
