/*
 * Checks that a whole-file write either replaces the target completely or leaves the old content
 * as it was, with no temporary file beside it. Each test works in a fresh folder that is deleted
 * afterwards. The failure tests provoke an error at a different stage, in the parent folder, at
 * the final rename or in the middle of writing, then look at the returned status, the surviving
 * bytes and the names in the folder.
 */
#include "platform/runtime/AtomicFile.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

using Runtime::AtomicFile;
namespace fs = std::filesystem;

namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a random number keep test processes that run at the same time out of
        // each other's folders.
        _folder = fs::temp_directory_path() /
                  ("halvo-atomic-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(_folder);
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Writes directly, so that the setup does not depend on the class under test. The temporary
    // stream closes at the end of the statement, which flushes the bytes before anyone reads them.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

    // Names in the folder, so a leftover temporary file shows up.
    std::vector<std::string> Names(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no defined order, so sort to make the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path _folder;
};

TEST_F(AtomicFileTest, ReplacesContentAndCreatesParentFolders) {
    fs::path path = _folder / "a" / "b" / "data.bin";
    // The first text is the longer one: writing over it in place without truncating would leave
    // its tail behind "second".
    ASSERT_TRUE(AtomicFile::WriteAll(path, "first version, longer"));
    ASSERT_TRUE(AtomicFile::WriteAll(path, "second"));
    EXPECT_EQ(AtomicFile::ReadAll(path), "second");
    EXPECT_EQ(Names(path.parent_path()), std::vector<std::string>{"data.bin"});
}

TEST_F(AtomicFileTest, BinaryContentRoundTrips) {
    // The length is explicit because the literal starts with a zero byte, where a plain C string
    // would end. The twelfth byte is the literal's own terminator.
    std::string bytes("\0head\0\xff\x01\r\n\0", 12);
    for (int i = 0; i < 256 * 300; ++i)
        bytes.push_back(static_cast<char>(i));
    fs::path path = _folder / "binary";
    ASSERT_TRUE(AtomicFile::WriteAll(path, bytes));
    EXPECT_EQ(AtomicFile::ReadAll(path), bytes);
    // An existing empty file reads as an empty string, distinct from the nullopt given for a
    // missing one.
    ASSERT_TRUE(AtomicFile::WriteAll(path, ""));
    EXPECT_EQ(AtomicFile::ReadAll(path), "");
}

TEST_F(AtomicFileTest, ReadOfMissingOrNonRegularFileIsEmpty) {
    EXPECT_EQ(AtomicFile::ReadAll(_folder / "missing"), std::nullopt);
    EXPECT_EQ(AtomicFile::ReadAll(_folder), std::nullopt);
}

TEST_F(AtomicFileTest, ParentThatIsAFileFailsWithoutTouchingIt) {
    Put(_folder / "plain", "keep me");
    Runtime::Status<> result = AtomicFile::WriteAll(_folder / "plain" / "child", "data");
    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("plain"), std::string::npos) << result.message();
    EXPECT_EQ(AtomicFile::ReadAll(_folder / "plain"), "keep me");
    EXPECT_EQ(Names(_folder), std::vector<std::string>{"plain"});
}

TEST_F(AtomicFileTest, FailedRenameRemovesTemporaryFile) {
    // A non-empty folder cannot be replaced by a file: the write gets as far as the rename, then fails.
    fs::create_directories(_folder / "target");
    Put(_folder / "target" / "inside", "old");
    Runtime::Status<> result = AtomicFile::WriteAll(_folder / "target", "new");
    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("target"), std::string::npos) << result.message();
    EXPECT_EQ(Names(_folder), std::vector<std::string>{"target"});
    EXPECT_EQ(AtomicFile::ReadAll(_folder / "target" / "inside"), "old");
}

TEST_F(AtomicFileTest, FailureMidWriteKeepsOldFileWhole) {
    fs::path path = _folder / "prefs";
    ASSERT_TRUE(AtomicFile::WriteAll(path, "old content"));

    // Cap the file size so the write itself fails part way (root ignores permissions, not this limit).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call returns an error instead.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit capped = saved;
    // Lower just the soft limit: an unprivileged process may raise that again up to the hard
    // limit, but could not restore a lowered hard limit.
    capped.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &capped), 0);
    Runtime::Status<> result = AtomicFile::WriteAll(path, std::string(64 * 1024, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // Limit and handler apply to the whole process, so both go back before the checks, which may
    // themselves write output.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result);
    EXPECT_NE(result.message().find("cannot write"), std::string::npos) << result.message();
    EXPECT_EQ(AtomicFile::ReadAll(path), "old content");
    EXPECT_EQ(Names(_folder), std::vector<std::string>{"prefs"});
}

} // namespace
