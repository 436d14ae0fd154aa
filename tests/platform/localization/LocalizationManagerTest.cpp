/*
 * Drives LocalizationManager through loading, lookup, fallback, language changes and parameter
 * substitution. Its state is static, so the fixture resets it around each test and captures the
 * log, where missing terms and refused input are reported. The first good load chooses the current
 * language, and later loads merge into the terms already there. Lookups then try the current
 * language, the first language and finally the term itself.
 */
#include "platform/localization/LocalizationManager.h"

#include "platform/runtime/Log.h"

#include "platform/engine/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <thread>

using namespace Engine::Localization;
using Runtime::LogLevel;

namespace {

// The rows cover the ways a text can be missing: Quit has no Russian, Soon no English, Blank
// neither. English is the first column, so it is both the language chosen on load and the one
// fallen back to.
constexpr std::string_view MenuCsv = "Key,English,Russian\n"
                                     "Menu/Play,Play,Играть\n"
                                     "Menu/Quit,Quit,\n"
                                     "Menu/Soon,,Скоро\n"
                                     "Menu/Blank,,\n"
                                     "Hud/Left,\"{[COUNT]} left, {[ENEMY]}\",\"Осталось {[COUNT]}, {[ENEMY]}\"\n"
                                     "Enemy/Bat,bat,летучая мышь\n";

class LocalizationManagerTest : public testing::Test {
protected:
    // Without this a test would start with the languages and terms left by the one before it.
    void SetUp() override { LocalizationManager::ResetForTests(); }
    void TearDown() override { LocalizationManager::ResetForTests(); }

    static std::string Tr(std::string_view term) { return LocalizationManager::GetTranslation(term); }

    // Each test gets its own fixture object and so its own capture, which the message counts below
    // depend on.
    Runtime::LogCapture log;
};

} // namespace

TEST_F(LocalizationManagerTest, LoadsCsvAndJsonAlike) {
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(Tr("Hud/Left"), "{[COUNT]} left, {[ENEMY]}");

    // Without the reset the JSON would merge into the loaded languages, and the order would stay
    // English, Russian.
    LocalizationManager::ResetForTests();
    // Texts belong to languages by their position in the array, and a term may list fewer texts
    // than there are languages, as the empty array of "Menu/Quit" does.
    ASSERT_EQ(LocalizationManager::LoadTermsFromJson(
                  R"({"languages":["Russian","English"],"terms":{"Menu/Play":["Играть","Play"],"Menu/Quit":[]}})"),
              LoadStatus::Ok);
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"Russian", "English"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_EQ(Tr("Menu/Play"), "Играть");
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(Tr("Menu/Play"), "Play");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(LocalizationManagerTest, FallsBackToTheFirstLanguageThenToTheTerm) {
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    // Russian is the second language, so a fallback to English can be told apart from a direct
    // hit.
    LocalizationManager::SetCurrentLanguage("Russian");

    struct Case {
        std::string_view term;
        std::optional<std::string_view> text; // none: no translation anywhere
    };
    const Case cases[] = {
        {"Menu/Play", "Играть"}, {"Menu/Quit", "Quit"}, // empty in Russian
        {"Menu/Soon", "Скоро"},  {"Menu/Blank", std::nullopt}, {"No/Such/Term", std::nullopt},
    };
    for (const auto& c : cases) {
        // The preset text shows that a failed lookup leaves the out parameter alone instead of
        // clearing it.
        std::string out = "untouched";
        EXPECT_EQ(LocalizationManager::TryGetTranslation(c.term, out), c.text.has_value()) << c.term;
        EXPECT_EQ(out, c.text.value_or("untouched")) << c.term;
        EXPECT_EQ(Tr(c.term), c.text.value_or(c.term)) << c.term;
    }
    // The two are Menu/Blank and No/Such/Term. Menu/Quit found its text in English, and such a
    // fallback logs no warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

    // Menu/Soon has Russian text, but the fallback goes to the first language only, so under
    // English it fails for the first time and adds the third warning. No/Such/Term was reported
    // under Russian and stays silent, so a language change does not make a term warn again.
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(Tr("Menu/Soon"), "Menu/Soon"); // the first language has no text
    EXPECT_EQ(Tr("No/Such/Term"), "No/Such/Term");
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u) << "one warning per term, however often it is asked";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Menu/Soon\""));
}

TEST_F(LocalizationManagerTest, RaisesLanguageChangedOnlyOnAChange) {
    // Declared before the subscription so that it outlives the callback that increments it.
    int raised = 0;
    auto subscription = LocalizationManager::onLanguageChanged.SubscribeScoped([&raised] { ++raised; });

    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    EXPECT_EQ(raised, 1) << "the first load chooses a language";
    // German is added but English stays current, so there is no change to announce.
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv("Key,German\nMenu/Play,Spielen"), LoadStatus::Ok);
    EXPECT_EQ(raised, 1);

    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(raised, 2);

    // Names are matched with their letter case. "russian" and "French" are both unknown, and each
    // costs one warning, raises nothing and leaves Russian current.
    LocalizationManager::SetCurrentLanguage("russian");
    LocalizationManager::SetCurrentLanguage("French");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"French\""));
}

TEST_F(LocalizationManagerTest, SubstitutesParametersAndTranslatesTermParameters) {
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    LocalizationParams params;
    // A value is inserted as given, while a term is translated when the text is asked for. The
    // same params therefore give "bat" in English and "летучая мышь" after the switch.
    params.SetParameterValue("COUNT", "3").SetParameterTerm("ENEMY", "Enemy/Bat");

    EXPECT_EQ(LocalizationManager::GetTranslation("Hud/Left", params), "3 left, bat");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(LocalizationManager::GetTranslation("Hud/Left", params), "Осталось 3, летучая мышь");

    // Setting ENEMY again replaces the earlier term. One without a translation is filled in as its
    // own key, so the sentence still comes out whole.
    params.SetParameterTerm("ENEMY", "Enemy/Unknown");
    EXPECT_EQ(LocalizationManager::GetTranslation("Hud/Left", params), "Осталось 3, Enemy/Unknown");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Enemy/Unknown\""));
}

TEST_F(LocalizationManagerTest, LaterSourcesAddLanguagesAndReplaceTexts) {
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    // This source lists German before Russian, while the manager already has English, Russian.
    // Texts must therefore be matched by language name: "Spielen" goes to the new third language
    // and "Начать" replaces the text of the second.
    ASSERT_EQ(
        LocalizationManager::LoadTermsFromJson(
            R"({"languages":["German","Russian"],"terms":{"Menu/Play":["Spielen","Начать"],"Menu/New":["Neu"]}})"),
        LoadStatus::Ok);
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"English", "Russian", "German"}));
    EXPECT_EQ(Tr("Menu/Play"), "Play"); // English text kept
    EXPECT_EQ(Tr("Menu/Quit"), "Quit");
    LocalizationManager::SetCurrentLanguage("Russian");
    EXPECT_EQ(Tr("Menu/Play"), "Начать");
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(Tr("Menu/Play"), "Spielen");
    EXPECT_EQ(Tr("Menu/New"), "Neu");
    EXPECT_EQ(Tr("Menu/Quit"), "Quit"); // not in the German source: the first language's text
}

TEST_F(LocalizationManagerTest, BadInputLogsOneErrorAndKeepsTheTermsLoadedBefore) {
    ASSERT_EQ(LocalizationManager::LoadTermsFromCsv(MenuCsv), LoadStatus::Ok);
    // A current language other than the first lets the checks after the loop notice if a refused
    // load set it back.
    LocalizationManager::SetCurrentLanguage("Russian");

    struct Case {
        bool csv;
        std::string_view text;
        std::string_view error;
    };
    // The depth limit has to stop this input, because a recursive reader without one could run out
    // of stack. The string is a named variable because the case below only holds a view into it.
    const std::string deep = R"({"languages":["English"],"terms":{"Menu/Play":)" + std::string(100000, '[') +
                             std::string(100000, ']') + "}}";
    const Case cases[] = {
        {true, "", "no header line"},
        {true, "Term,English\nMenu/Play,X", "must start with \"Key\""},
        {true, "Key\nMenu/Play", "no languages"},
        {true, "Key,English,English\nMenu/Play,X,Y", "listed twice"},
        {true, "Key,English,\nMenu/Play,X,Y", "language name is empty"},
        {true, "Key,English\nMenu/Play,\"X", "line 2: a quoted field is not closed"},
        {true, "Key,English\nMenu/Play,X,Y", "line 2: more cells"},
        {true, "Key,English\n,X", "term key is empty"},
        {true, "Key,English\nMenu/Play,X\nMenu/Play,Y", "term \"Menu/Play\" is listed twice"},
        {true, "Key,English\nMenu/Play,\xC0\xAF", "not valid UTF-8"},
        {false, "{\"languages\":[\"English\"],\"terms\":{", "not valid JSON"},
        {false, "[]", "expected an object"},
        {false, R"({"languages":"English","terms":{}})", "not an array"},
        {false, R"({"languages":["English",1],"terms":{}})", "not a string"},
        {false, R"({"languages":["English"],"terms":[]})", "\"terms\" is not an object"},
        {false, R"({"languages":["English"],"terms":{"Menu/Play":"Play"}})", "term \"Menu/Play\" is not an array"},
        {false, R"({"languages":["English"],"terms":{"Menu/Play":["Play","Играть"]}})", "more texts than"},
        {false, R"({"languages":[],"terms":{}})", "no languages"},
        {false, deep, "nesting deeper than 64"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count of one error belongs to this input alone.
        log.Clear();
        const auto status = c.csv ? LocalizationManager::LoadTermsFromCsv(c.text, "menu.csv")
                                  : LocalizationManager::LoadTermsFromJson(c.text, "menu.json");
        EXPECT_EQ(status, LoadStatus::BadInput) << c.text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.text;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error))
            << c.text << " logged " << testing::PrintToString(log.Messages());
        // The second argument names the source, and the error must repeat it to tell which input
        // was at fault.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.csv ? "menu.csv" : "menu.json")) << c.text;
    }
    // After all the refused loads, neither the languages, the choice of Russian nor the text of
    // Menu/Play has changed.
    EXPECT_EQ(LocalizationManager::Languages(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Russian");
    EXPECT_EQ(Tr("Menu/Play"), "Играть");
}

TEST_F(LocalizationManagerTest, BadFirstSourceChoosesNoLanguage) {
    EXPECT_EQ(LocalizationManager::LoadTermsFromCsv("Key"), LoadStatus::BadInput);
    // With nothing loaded the current language is an empty string, and a lookup still answers with
    // the term.
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_TRUE(LocalizationManager::Languages().empty());
    EXPECT_EQ(Tr("Menu/Play"), "Menu/Play");
}

TEST_F(LocalizationManagerTest, DeviceLanguageIsTheEnginesUnlessSet) {
    Engine::SystemInfo::Overrides kazakh;
    kazakh.systemLanguage = "Kazakh";
    // SetOverrides hands back the overrides it replaces, and the last line puts them in again so
    // that Kazakh does not leak into later tests. The checks between are EXPECT, so a failure
    // still reaches that line.
    auto previous = Engine::SystemInfo::SetOverrides(kazakh);
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), "Kazakh");

    LocalizationManager::SetDeviceLanguage("Ukrainian (Ukraine)");
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), "Ukrainian (Ukraine)");
    // An empty name withdraws the earlier setting, so the engine's language shows through again.
    LocalizationManager::SetDeviceLanguage("");
    EXPECT_EQ(LocalizationManager::DeviceLanguage(), "Kazakh");
    Engine::SystemInfo::SetOverrides(std::move(previous));
}

TEST_F(LocalizationManagerTest, RefusesCallsOffTheFrameThread) {
    bool threw = false;
    // The exception is caught inside the worker because one that leaves a thread's function ends
    // the process. The flag needs no atomic: it is read only after join().
    std::thread worker([&threw] {
        try {
            (void)LocalizationManager::GetTranslation("Menu/Play");
        } catch (const std::logic_error&) {
            threw = true;
        }
    });
    worker.join();
    EXPECT_TRUE(threw);
}
