#include "platform/engine/SystemInfo.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>
#include <regex>

using Engine::Environment;
using Engine::SystemInfo;
using Runtime::AtomicFile;
namespace fs = std::filesystem;

namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    void TearDown() override {
        SystemInfo::SetOverrides({});
        SystemInfo::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Environment::SetTickSource(nullptr);
    }

    fs::path IdFile() const { return _root.path() / "device_id"; }

    Engine::TestDataRoot _root;
};

TEST_F(SystemInfoTest, DeviceIdentifierIsMadeOnceAndKeptInTheDataRoot) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{32}"))) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(AtomicFile::ReadAll(IdFile()), id + "\n");

    std::string other;
    {
        Engine::TestDataRoot otherDevice;
        other = SystemInfo::deviceUniqueIdentifier();
        EXPECT_NE(other, id);
    }
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id) << "read again from the file";
}

TEST_F(SystemInfoTest, ExistingIdentifierFileIsUsedAsItStands) {
    ASSERT_TRUE(AtomicFile::WriteAll(IdFile(), "  Legacy-Id-42\n"));
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "Legacy-Id-42");
    EXPECT_EQ(AtomicFile::ReadAll(IdFile()), "  Legacy-Id-42\n");
}

TEST_F(SystemInfoTest, UnreadableIdentifierFileIsLoggedOnceAndNotReplaced) {
    fs::create_directories(IdFile() / "inside");
    Runtime::LogCapture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "SystemInfo: cannot read"));
    EXPECT_TRUE(fs::is_directory(IdFile() / "inside"));
}

TEST_F(SystemInfoTest, OverridesReplaceWhatTheDeviceReports) {
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux", 0), 0u) << SystemInfo::operatingSystem();

    SystemInfo::SetOverrides({.deviceUniqueIdentifier = "fixed-id",
                              .deviceName = "Test Phone",
                              .deviceModel = "Model X",
                              .operatingSystem = "Android OS 13 / API-33",
                              .systemLanguage = "Russian"});
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed-id");
    EXPECT_FALSE(fs::exists(IdFile())) << "an overridden identifier is not stored";
    EXPECT_EQ(SystemInfo::deviceName(), "Test Phone");
    EXPECT_EQ(SystemInfo::deviceModel(), "Model X");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Russian");

    SystemInfo::Overrides previous = SystemInfo::SetOverrides({});
    EXPECT_EQ(previous.deviceName, "Test Phone");
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), "fixed-id");
}

TEST(SystemInfoLanguage, LocaleNamesTheLanguage) {
    struct Case {
        const char* locale;
        const char* language;
    } cases[] = {
        {"en_US.UTF-8", "English"},  {"ru_RU.UTF-8", "Russian"},
        {"RU", "Russian"},           {"pt-BR", "Portuguese"},
        {"de_DE@euro", "German"},    {"uk_UA", "Ukrainian"},
        {"zh_CN.GB2312", "Chinese"}, {"C", "Unknown"},
        {"POSIX", "Unknown"},        {"", "Unknown"},
        {"xx_YY", "Unknown"},        {"english", "Unknown"},
        {"kk-KZ", "Kazakh"},         {"ky_KG", "Kirghiz"},
        {"tt_RU@iqtelif", "Tatar"},  {"az_AZ.UTF-8", "Azerbaijani"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SystemInfo::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST_F(SystemInfoTest, TickCountWrapsLikeASigned32BitCounter) {
    struct Case {
        std::int64_t milliseconds;
        std::int32_t ticks;
    } cases[] = {
        {0, 0},           {1234, 1234},        {2147483647, 2147483647}, {2147483648, -2147483647 - 1},
        {4294967295, -1}, {4294967296 + 5, 5},
    };
    for (const auto& c : cases) {
        Environment::SetTickSource([&] { return c.milliseconds; });
        EXPECT_EQ(Environment::TickCount(), c.ticks) << c.milliseconds;
    }
    Environment::SetTickSource(nullptr);
    std::int32_t first = Environment::TickCount();
    EXPECT_GE(static_cast<std::int32_t>(static_cast<std::uint32_t>(Environment::TickCount()) -
                                        static_cast<std::uint32_t>(first)),
              0);
}

TEST_F(SystemInfoTest, ReachabilityDefaultsToTheLocalNetworkAndIsSettable) {
    EXPECT_EQ(SystemInfo::internetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    SystemInfo::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(SystemInfo::internetReachability(), Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(static_cast<int>(Engine::NetworkReachability::ReachableViaCarrierDataNetwork), 1);
}

} // namespace
