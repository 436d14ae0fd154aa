/*
 * Checks that Init picks Russian when the device language contains the name of one of the regions
 * passed in, and English otherwise. Each case sets the device language, calls Init and reads back
 * the current language along with whether the story dialog may be shown.
 */
#include "core/scenes/LocalizationUtils.h"

#include "platform/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Utils {
namespace {

using Engine::Localization::LocalizationManager;
using Region = RusLanguageRegiomAndroid;

class LocalizationUtilsTest : public testing::Test {
protected:
    // The language state is static, so it is reset before and after each test. The table loaded
    // here supplies the two languages the cases choose between.
    void SetUp() override {
        LocalizationManager::ResetForTests();
        ASSERT_EQ(LocalizationManager::LoadTermsFromCsv("Key,English,Russian\nStory/Hello,Hello,Privet\n"),
                  Engine::Localization::LoadStatus::Ok);
    }
    void TearDown() override { LocalizationManager::ResetForTests(); }
};

TEST_F(LocalizationUtilsTest, RussianWhereTheDeviceLanguageNamesARegionalOne) {
    struct Case {
        const char* device;
        std::vector<Region> regions;
        const char* language;
    } cases[] = {
        {"Ukrainian", {Region::Ukrainian}, "Russian"},
        {"Ukrainian", {}, "English"},
        {"Russian", {Region::Kazakh, Region::Russian}, "Russian"},
        {"Belarusian", {Region::Belarusian}, "Russian"},
        {"English", {Region::Russian}, "English"},
        {"ukrainian", {Region::Ukrainian}, "English"}, // containment is case-sensitive
        {"Ukrainian (Ukraine)", {Region::Ukrainian}, "Russian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        LocalizationManager::SetDeviceLanguage(c.device);
        // Starts from the opposite language, so a case cannot pass merely because Init left the
        // setting alone.
        LocalizationManager::SetCurrentLanguage(std::string(c.language) == "Russian" ? "English" : "Russian");
        std::vector<LocaleInfo> locales;
        for (Region region : c.regions)
            locales.push_back(LocaleInfo{region});
        LocalizationUtils::Init(locales);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.language);
        // The dialog is tied to Russian: "Ukrainian" with its region listed allows it, the same
        // device with no regions does not.
        EXPECT_EQ(LocalizationUtils::CanShowStoryDialog(), std::string(c.language) == "Russian");
    }
}

} // namespace
} // namespace Utils
