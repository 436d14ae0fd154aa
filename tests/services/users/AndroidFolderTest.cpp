#include "services/users/AndroidFolder.h"
#include "services/users/AndroidJava.h"
#include "services/users/FileStorage.h"
#include "services/users/FoldersPath.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace Halvo::Users::Storage {
namespace {

using namespace AndroidJava;

// A Java bridge double: objects answer from tables, every call and release is recorded.
struct Journal {
    std::vector<std::string> calls;
    std::string failOn; // the call that throws, as recorded
};

class FakeObject final : public IJavaObject {
public:
    FakeObject(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    ~FakeObject() override { _journal.calls.push_back("release " + _name); }

    std::unique_ptr<IJavaObject> CallObject(std::string_view method) override {
        Record(_name + "." + std::string(method) + "()");
        return std::make_unique<FakeObject>(std::string(method), _journal);
    }
    std::unique_ptr<IJavaObject> CallObject(std::string_view method, std::string_view text, int number) override {
        Record(_name + "." + std::string(method) + "(" + std::string(text) + "," + std::to_string(number) + ")");
        return std::make_unique<FakeObject>(std::string(method), _journal);
    }
    std::string CallString(std::string_view method) override {
        Record(_name + "." + std::string(method) + "()");
        return method == "getPackageName" ? "com.example.app" : "/data/" + _name;
    }
    std::unique_ptr<IJavaObject> GetObjectField(std::string_view field) override {
        Record(_name + "." + std::string(field));
        return std::make_unique<FakeObject>(std::string(field), _journal);
    }
    std::string GetStringField(std::string_view field) override {
        Record(_name + "." + std::string(field));
        return "/data/user/0/com.example.app";
    }

private:
    void Record(std::string call) {
        _journal.calls.push_back(call);
        if (call == _journal.failOn) throw std::runtime_error("java.lang.NullPointerException");
    }

    std::string _name;
    Journal& _journal;
};

class FakeClass final : public IJavaClass {
public:
    explicit FakeClass(Journal& journal) : _journal(journal) {}
    ~FakeClass() override { _journal.calls.push_back("release class"); }
    std::unique_ptr<IJavaObject> GetStaticObjectField(std::string_view field) override {
        _journal.calls.push_back("class." + std::string(field));
        return std::make_unique<FakeObject>("activity", _journal);
    }

private:
    Journal& _journal;
};

class FakeBridge final : public IJavaBridge {
public:
    explicit FakeBridge(Journal& journal) : _journal(journal) {}
    std::unique_ptr<IJavaClass> FindClass(std::string_view className) override {
        _journal.calls.push_back("find " + std::string(className));
        return std::make_unique<FakeClass>(_journal);
    }

private:
    Journal& _journal;
};

class AndroidFolderTest : public ::testing::Test {
protected:
    void SetUp() override { _previous = InstallBridge(std::make_shared<FakeBridge>(_journal)); }
    void TearDown() override { InstallBridge(_previous); }

    Journal _journal;
    std::shared_ptr<IJavaBridge> _previous;
};

TEST_F(AndroidFolderTest, ActivityFolderIsTheAbsolutePathOfTheMethodsFileReleasedInOrder) {
    Result<std::filesystem::path> path = AndroidDefaultFolder("getFilesDir").GetPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path.value, "/data/getFilesDir");
    EXPECT_EQ(_journal.calls, (std::vector<std::string>{
                                  "find " + std::string(AndroidFolderConstants::enginePlayerClass),
                                  "class.currentActivity",
                                  "activity.getFilesDir()",
                                  "getFilesDir.getAbsolutePath()",
                                  "release getFilesDir",
                                  "release activity",
                                  "release class",
                              }));
}

TEST_F(AndroidFolderTest, AppDataFolderComesFromThePackageInformation) {
    Result<std::filesystem::path> path = AndroidAppDataFolder().GetPath();
    ASSERT_TRUE(path);
    EXPECT_EQ(path.value, "/data/user/0/com.example.app");
    const std::vector<std::string> expected = {
        "activity.getPackageManager()",
        "activity.getPackageName()",
        "getPackageManager.getPackageInfo(com.example.app,0)",
        "getPackageInfo.applicationInfo",
        "applicationInfo.dataDir",
    };
    std::vector<std::string> javaCalls;
    for (const std::string& call : _journal.calls) {
        if (call.starts_with("activity.") || call.starts_with("get") || call.starts_with("applicationInfo."))
            javaCalls.push_back(call);
    }
    EXPECT_EQ(javaCalls, expected);
    EXPECT_EQ(_journal.calls.back(), "release class");
}

TEST_F(AndroidFolderTest, FailingJavaCallFailsTheStoreOperationAndStillReleases) {
    _journal.failOn = "activity.getFilesDir()";
    FileStorage store(std::make_shared<AndroidDefaultFolder>("getFilesDir"));
    Status written = store.Write("SaveLoadData", "text");
    EXPECT_FALSE(written);
    EXPECT_NE(written.error.find("NullPointerException"), std::string::npos);
    EXPECT_FALSE(store.Exists("SaveLoadData"));
    EXPECT_EQ(_journal.calls.back(), "release class");
    EXPECT_NE(std::find(_journal.calls.begin(), _journal.calls.end(), "release activity"), _journal.calls.end());
}

TEST_F(AndroidFolderTest, FoldersPathPreparesTheFiveFolders) {
    EXPECT_EQ(FoldersPath::filesFolder().GetPath().value, "/data/getFilesDir");
    EXPECT_EQ(FoldersPath::cacheFolder().GetPath().value, "/data/getCacheDir");
    EXPECT_EQ(FoldersPath::externalFilesFolder().GetPath().value, "/data/getExternalFilesDir");
    EXPECT_EQ(FoldersPath::externalCacheFolder().GetPath().value, "/data/getExternalCacheDir");
    EXPECT_EQ(FoldersPath::appDataFolder().GetPath().value, "/data/user/0/com.example.app");
}

} // namespace
} // namespace Halvo::Users::Storage
