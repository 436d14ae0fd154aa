/*
 * Checks that the user settings record survives storage and that applying it switches the current
 * language. Files are written through one config object and read through another, so an
 * expectation on the reader sees only what went through storage. The language is state shared by
 * the whole process, so the fixture puts it into a known state before each test and resets it
 * after.
 */
#include "data/root/UserSettingsConfig.h"

#include "services/users/HalvoStorage.h"

#include "platform/localization/LocalizationManager.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Data {
namespace {

using Engine::Localization::LocalizationManager;
using Halvo::LocalNotifications::RequestNotificationPopupState;

class UserSettingsConfigTest : public ::testing::Test {
protected:
    UserSettingsConfigTest() {
        LocalizationManager::LoadTermsFromJson(R"({"languages":["English","Russian"],"terms":{}})");
        LocalizationManager::SetCurrentLanguage("English");
    }
    ~UserSettingsConfigTest() override { LocalizationManager::ResetForTests(); }

    // Lays the JSON over a default record and saves the result, so a key missing from the JSON
    // keeps its default. The result is void because ASSERT macros return from the function they
    // stand in; a failure ends this helper, not the test that called it.
    static void Store(const std::string& json) {
        UserSettingsConfig written;
        ASSERT_TRUE(Runtime::FromJsonOverwrite(json, written.data()).Ok());
        ASSERT_TRUE(written.Save());
    }

    // Members are built before the constructor's body and destroyed after the destructor's, so the
    // localisation is loaded and reset while the scenario is alive.
    Halvo::Testing::Scenario scenario;
};

// What the root loads and applies at start-up: the saved record, and the chosen language when the localisation has
// it; a fresh install keeps the language chosen before.
TEST_F(UserSettingsConfigTest, TheSavedSettingsLoadAndApplyTheChosenLanguageWhenItIsKnown) {
    struct Case {
        const char* stored; // nullptr: no user file
        const char* language;
    } cases[] = {
        {nullptr, "English"},
        {R"({"languageID":"Russian"})", "Russian"},
        {R"({"languageID":"Klingon"})", "English"},
        {R"({"playMusic":false})", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no file");
        // Apply leaves its language behind: without this line the "Klingon" case would start in
        // the Russian set by the case before it and miss its expected "English".
        LocalizationManager::SetCurrentLanguage("English");
        ASSERT_TRUE(Halvo::Users::Storage::HalvoStorage::defaultStorage()->Delete("UserSettings").Ok());
        if (c.stored)
            Store(c.stored);
        UserSettingsConfig settings;
        // Load has to report success without a file too, as the nullptr case gets here right after
        // the delete.
        ASSERT_TRUE(settings.Load());
        settings.Apply();
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language);
    }
}

// The graphics switches listen to every apply and read the record before the language changes.
TEST_F(UserSettingsConfigTest, EachApplyRaisesTheApplyEventBeforeTheLanguageIsSet) {
    UserSettingsConfig settings;
    settings.data().languageID = "Russian";
    std::vector<std::string> languagesSeen;
    settings.apply += [&] { languagesSeen.push_back(LocalizationManager::CurrentLanguage()); };
    settings.Apply();
    settings.Apply();
    // The first apply still sees English, because the event comes before the switch; the second
    // sees the Russian that the first one set. The event is therefore raised even when the
    // language stays the same.
    EXPECT_EQ(languagesSeen, (std::vector<std::string>{"English", "Russian"}));
}

TEST_F(UserSettingsConfigTest, TheNotificationRequestFieldsAreTheRecordsAndSurviveASave) {
    UserSettingsConfig settings;
    EXPECT_EQ(settings.requestNotificationPopupState(), RequestNotificationPopupState::Init);
    EXPECT_EQ(settings.lastSeenNotificationPopup(), Runtime::DateTime()) << "a stored 0 is the zero date";
    // Taken once and compared for equality after the reload, so the stored form must keep the time
    // exactly, without rounding.
    const Runtime::DateTime shown = Runtime::DateTime::Now();
    settings.SetRequestNotificationPopupState(RequestNotificationPopupState::Show);
    settings.SetLastSeenNotificationPopup(shown);
    ASSERT_TRUE(settings.Save());

    UserSettingsConfig read;
    ASSERT_TRUE(read.Load());
    EXPECT_EQ(read.fileName(), "UserSettings");
    EXPECT_EQ(read.requestNotificationPopupState(), RequestNotificationPopupState::Show);
    EXPECT_EQ(read.lastSeenNotificationPopup(), shown);
    EXPECT_TRUE(read.data().playMusic) << "fields the file lacks keep their defaults";
}

} // namespace
} // namespace Data
