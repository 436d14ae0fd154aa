/*
 * Checks a static key-value store that keeps typed values in memory and in a JSON file under the
 * current data root. Setters and deletes change memory only; Save writes the file if something
 * changed, and Reload drops the memory so that the next read comes from disk. The tests pair Save
 * with Reload to prove that a value really reached the file. Others put a damaged file in place
 * first and check that it is refused whole, logged once and kept under another name.
 */
#include "platform/engine/Preferences.h"

#include "platform/engine/Application.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/Log.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>

using Engine::Preferences;
using Runtime::AtomicFile;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The store outlives a single test, so it is dropped on both sides: no value leaks in from an
    // earlier test or out to a later one. The temporary root exists during both calls, since
    // members are built before SetUp and destroyed after TearDown.
    void SetUp() override { Preferences::Reload(); }
    void TearDown() override { Preferences::Reload(); }

    fs::path File() const { return _root.path() / "persistent" / "prefs.json"; }
    fs::path Kept() const { return _root.path() / "persistent" / "prefs.json.corrupt"; }
    void PutFile(std::string_view text) const { ASSERT_TRUE(AtomicFile::WriteAll(File(), text)); }
    // The placeholder lets a comparison fail with readable text when there is no file.
    std::string FileText() const { return AtomicFile::ReadAll(File()).value_or("<missing>"); }

    Engine::TestDataRoot _root;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReload) {
    const std::string text = "line one\n\"quoted\" \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82";
    Preferences::SetInt("IntroShowed", 1);
    Preferences::SetInt("min", std::numeric_limits<int>::min());
    Preferences::SetFloat("volume", 0.1f);
    // JSON has no literal for NaN or infinity, so these two need a form of their own in the file
    // to come back unchanged.
    Preferences::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    Preferences::SetFloat("-inf", -std::numeric_limits<float>::infinity());
    Preferences::SetString("save", text);
    Preferences::SetString("", "empty key");
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::FilePath(), File());

    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("IntroShowed"), 1);
    EXPECT_EQ(Preferences::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    // NaN is unequal even to itself, so EXPECT_EQ could not check it. The default of 5 would show
    // up if the entry had been lost.
    EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan", 5.0f)));
    EXPECT_EQ(Preferences::GetFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Preferences::GetString("save"), text);
    EXPECT_EQ(Preferences::GetString(""), "empty key");
}

TEST_F(PreferencesTest, FileUsesTheDocumentedLayout) {
    Preferences::SetInt("IntroShowed", 1);
    Preferences::SetFloat("volume", 0.5f);
    Preferences::SetString("name", "Hero");
    ASSERT_TRUE(Preferences::Save());
    // Comparing parsed values leaves key order and whitespace free; only names, type tags and
    // values are fixed.
    auto json = nlohmann::json::parse(FileText());
    EXPECT_EQ(json, nlohmann::json::parse(R"({"IntroShowed": {"t": "int", "v": 1},
                                              "volume": {"t": "float", "v": 0.5},
                                              "name": {"t": "string", "v": "Hero"}})"));
}

TEST_F(PreferencesTest, GetOfAnotherTypeReturnsTheDefault) {
    Preferences::SetInt("int", 7);
    Preferences::SetFloat("float", 2.5f);
    Preferences::SetString("string", "12");
    // Each key is read as all three types, and only the stored type gives its value. Nothing is
    // converted: the string "12" read as an int gives -1, although HasKey is true for it.
    for (const char* key : {"int", "float", "string", "missing"}) {
        std::string k = key;
        EXPECT_EQ(Preferences::HasKey(key), k != "missing") << key;
        EXPECT_EQ(Preferences::GetInt(key, -1), k == "int" ? 7 : -1) << key;
        EXPECT_EQ(Preferences::GetFloat(key, -1.0f), k == "float" ? 2.5f : -1.0f) << key;
        EXPECT_EQ(Preferences::GetString(key, "dflt"), k == "string" ? "12" : "dflt") << key;
    }
    EXPECT_EQ(Preferences::GetInt("missing"), 0);
    EXPECT_EQ(Preferences::GetString("missing"), "");

    // A key holds one value of one type, so setting a string replaces the int instead of standing
    // beside it.
    Preferences::SetString("int", "now a string");
    EXPECT_EQ(Preferences::GetInt("int", -1), -1);
    EXPECT_EQ(Preferences::GetString("int"), "now a string");
}

TEST_F(PreferencesTest, DeleteKeyAndDeleteAllPersist) {
    Preferences::SetInt("a", 1);
    Preferences::SetInt("b", 2);
    Preferences::SetInt("c", 3);
    Preferences::DeleteKey("b");
    Preferences::DeleteKey("never there");
    // The delete shows in memory at once; the check after Reload proves it reached the file too.
    EXPECT_FALSE(Preferences::HasKey("b"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_TRUE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("b"));

    Preferences::DeleteAll();
    EXPECT_FALSE(Preferences::HasKey("a"));
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    EXPECT_FALSE(Preferences::HasKey("c"));
}

TEST_F(PreferencesTest, ReloadDropsUnsavedChanges) {
    Preferences::SetInt("kept", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("kept", 2);
    Preferences::SetInt("lost", 3);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("kept"), 1);
    EXPECT_FALSE(Preferences::HasKey("lost"));
}

TEST_F(PreferencesTest, SaveWritesOnlyAfterAChange) {
    // With nothing to write, Save reports success and does not create the file.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(fs::exists(File())) << "nothing was set";

    Preferences::SetInt("IntroShowed", 1);
    ASSERT_TRUE(Preferences::Save());
    // A later write would replace this marker.
    const std::string marker = "written by the test";
    // This goes around Preferences, which still holds its values in memory. The marker is not a
    // valid preferences file, but it is not read here because nothing reloads.
    PutFile(marker);
    struct Step {
        const char* what;
        void (*action)();
    } unchanged[] = {
        {"nothing", [] {}},
        {"same int again", [] { Preferences::SetInt("IntroShowed", 1); }},
        {"delete of a missing key", [] { Preferences::DeleteKey("missing"); }},
        {"reads", [] { (void)Preferences::GetInt("IntroShowed"); }},
    };
    // The steps run one after another on the same state, so each must leave the store without
    // unsaved changes for the next one to be a fair check.
    for (const auto& step : unchanged) {
        step.action();
        EXPECT_TRUE(Preferences::Save()) << step.what;
        EXPECT_EQ(FileText(), marker) << step.what;
    }
    Preferences::SetInt("IntroShowed", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_NE(FileText(), marker);
}

TEST_F(PreferencesTest, FailedSaveLosesNothingAndIsRetried) {
    fs::create_directories(_root.path());
    // A plain file at this path keeps the folder from being created, so the save must fail.
    ASSERT_TRUE(AtomicFile::WriteAll(_root.path() / "persistent", "a file where the folder belongs"));
    Runtime::LogCapture log;
    Preferences::SetInt("IntroShowed", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Preferences: cannot save"));
    EXPECT_EQ(Preferences::GetInt("IntroShowed"), 1);

    // Nothing is set again before the second Save. It writes only because the failed one left the
    // change marked as unsaved, and the Reload proves that it did.
    fs::remove(_root.path() / "persistent");
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("IntroShowed"), 1);
}

TEST_F(PreferencesTest, EachDataRootHasItsOwnPreferences) {
    Preferences::SetInt("outer", 1);
    ASSERT_TRUE(Preferences::Save());
    {
        // No Reload is called here or after the block: the store itself notices that the root has
        // changed and reads the file belonging to the current one.
        Engine::TestDataRoot inner;
        EXPECT_FALSE(Preferences::HasKey("outer"));
        Preferences::SetInt("inner", 2);
        ASSERT_TRUE(Preferences::Save());
    }
    EXPECT_EQ(Preferences::GetInt("outer"), 1);
    EXPECT_FALSE(Preferences::HasKey("inner"));
}

TEST_F(PreferencesTest, InvalidUtf8IsRefused) {
    // Byte 0xff never occurs in UTF-8, and 0xc3 opens a two-byte sequence that is cut short here.
    // Values and keys are both checked, and a refused call stores nothing.
    EXPECT_THROW(Preferences::SetString("key", "\xff\xfe"), std::invalid_argument);
    EXPECT_THROW(Preferences::SetInt("\xc3", 1), std::invalid_argument);
    EXPECT_FALSE(Preferences::HasKey("key"));
}

struct CorruptCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// CorruptCase. It prints the case name in place of the raw members.
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

class PreferencesCorruptTest : public PreferencesTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PreferencesCorruptTest, StartsEmptyLogsOnceAndKeepsTheFile) {
    const std::string bad = GetParam().text;
    PutFile(bad);
    Runtime::LogCapture log;
    // The first access loads the file and logs the error. The next read finds an empty store
    // already loaded, so the count stays at 1.
    EXPECT_FALSE(Preferences::HasKey("good"));
    EXPECT_EQ(Preferences::GetInt("good", 9), 9);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "Preferences: cannot read"));

    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(FileText(), bad) << "an unchanged save keeps the unreadable file";

    // Only a real change replaces the bad file. Its bytes are first moved to the .corrupt name,
    // and the reload then reads a valid file without a second error.
    Preferences::SetInt("IntroShowed", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_EQ(AtomicFile::ReadAll(Kept()), bad);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("IntroShowed"), 1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
}

// One bad entry spoils the whole file: in UnknownType the "good" entry is valid and is still not
// loaded. 4294967296 is 2^32, beyond a 32-bit int, and 1e300 is far above the largest float, about
// 3.4e38; both are refused rather than cut to fit.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesCorruptTest,
    ::testing::Values(CorruptCase{"NotJson", "{\"good\": {\"t\": \"int\", \"v\": 1"},
                      CorruptCase{"NotAnObject", "[1, 2]"}, CorruptCase{"Binary", "\x01\xff\x00garbage"},
                      CorruptCase{"UnknownType", R"({"good": {"t": "int", "v": 1}, "b": {"t": "bool", "v": true}})"},
                      CorruptCase{"WrongValue", R"({"good": {"t": "int", "v": "1"}})"},
                      CorruptCase{"IntOutOfRange", R"({"good": {"t": "int", "v": 4294967296}})"},
                      CorruptCase{"FloatOutOfRange", R"({"good": {"t": "float", "v": 1e300}})"},
                      CorruptCase{"MissingValue", R"({"good": {"t": "int"}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, DeepNestingIsRefusedBeforeParsing) {
    const std::size_t depth = 100000;
    // The brackets balance and the first entry is valid, so depth is the only reason to refuse
    // this text.
    PutFile(R"({"good": {"t": "int", "v": 1}, "deep": )" + std::string(depth, '[') + std::string(depth, ']') + "}");
    Runtime::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("good"));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "nesting deeper than 64"));
}

TEST_F(PreferencesTest, UnreadableFileIsMovedAsideOnSave) {
    // Creates a folder where the file should be, with a folder inside it, so it can be neither
    // read as text nor replaced like an empty one. Save moves it aside with its contents.
    fs::create_directories(File() / "not a file");
    Runtime::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("x"));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    Preferences::SetInt("x", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::is_directory(Kept() / "not a file"));
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("x"), 1);
}

} // namespace
