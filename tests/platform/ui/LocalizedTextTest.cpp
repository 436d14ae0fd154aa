/*
 * Checks that a label's text follows its term, the current language and its arguments. SetUp loads
 * a small term table into the static LocalizationManager and puts a Text and a LocalizedText on
 * one object; the tests change the term or the language and read the result from the Text. The
 * manager is reset on both sides of each test so that terms and language do not carry over.
 */
#include "platform/ui/LocalizedText.h"
#include "platform/engine/SceneObject.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine::UI;
using Engine::Localization::LocalizationManager;
using Engine::Localization::LocalizationParams;

namespace {

// The header row names the languages and each further row starts with its key. Named parameters
// are written {[NAME]} and positional arguments {0}, {1}.
constexpr std::string_view Terms = "Key,English,Russian\n"
                                   "Menu/Play,Play,Играть\n"
                                   "Hud/Left,{[COUNT]} left,Осталось {[COUNT]}\n"
                                   "Hud/Limit,{0} of {1},{0} из {1}\n"
                                   "Enemy/Bat,bat,мышь\n"
                                   "Hud/Hunt,Hunt the {[ENEMY]},Охота: {[ENEMY]}\n";

class LocalizedTextTest : public testing::Test {
protected:
    void SetUp() override {
        LocalizationManager::ResetForTests();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its
        // terms.
        ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(Terms), Engine::Localization::LoadStatus::Ok);
        label = Engine::SceneObject::Create("Label");
        text = label->AddComponent<Text>();
        localized = label->AddComponent<LocalizedText>();
    }
    void TearDown() override { LocalizationManager::ResetForTests(); }

    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    Engine::SceneObject* label = nullptr;
    Text* text = nullptr;
    LocalizedText* localized = nullptr;
};

TEST_F(LocalizedTextTest, FollowsTheLanguageWhileEnabled) {
    localized->SetTerm("Menu/Play");
    EXPECT_EQ(text->text(), "Play");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(text->text(), "Играть");

    // While disabled the component must miss the language change, so the Russian text stays.
    localized->SetEnabled(false);
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(text->text(), "Играть");
    localized->SetEnabled(true); // catches up when enabled again
    EXPECT_EQ(text->text(), "Play");

    Engine::Object::DestroyImmediate(label);
    LocalizationManager::SetCurrentLanguage("Russian"); // nothing left subscribed
    // Destroying the label has to remove its subscription, or the change above would call into a
    // component that is gone.
    EXPECT_EQ(LocalizationManager::onLanguageChanged.Count(), 0u);
}

TEST_F(LocalizedTextTest, FillsParametersAndFormatArgumentsInTheCurrentLanguage) {
    // The parameter names another term, not a fixed text, so it is translated as well: "bat" turns
    // into "мышь" when the language changes.
    localized->SetTerm("Hud/Hunt", LocalizationParams().SetParameterTerm("ENEMY", "Enemy/Bat"));
    EXPECT_EQ(text->text(), "Hunt the bat");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(text->text(), "Охота: мышь");

    // The language is still Russian here. No arguments are set yet, and the bare placeholders must
    // not be logged as an error.
    localized->SetTerm("Hud/Limit");
    localized->SetFormatArguments({"3", "10"});
    EXPECT_EQ(text->text(), "3 из 10");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

TEST_F(LocalizedTextTest, TranslationThatDoesNotFitItsArgumentsIsLoggedAndShownAsIs) {
    // One argument is too few for a text that also uses {1}. The whole translation is then shown
    // unformatted, so even {0}, which has a value, stays as written.
    localized->SetFormatArguments({"3"});
    localized->SetTerm("Hud/Limit");
    EXPECT_EQ(text->text(), "{0} of {1}");
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

} // namespace
