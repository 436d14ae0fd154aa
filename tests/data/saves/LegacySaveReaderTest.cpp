#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/LegacySaveReader.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

using namespace Nrbf;

const LegacyPlayer FiveMissions = [] {
    LegacyPlayer player;
    player.finishedMissions = {"m1", "m2", "m3", "m4", "m5"};
    player.items = {{"gold", 350}, {"sword_1", 0, true}, {"emerald", 7}};
    player.seenContent = {11003, 4};
    player.chestSlots = {{"chest_wood", 0}, {"", 0}};
    player.saveTime = -8584000000000000000LL;
    return player;
}();

TEST(LegacySaveReader, TurnsTheGraphIntoTheStateDocument) {
    const auto graph = LegacySaveReader::Read(LegacyFile(FiveMissions));
    ASSERT_TRUE(graph.Ok()) << graph.message();
    EXPECT_EQ(graph.value().rootClass, "Data.SaveLoadData");
    const Runtime::Json& root = graph.value().root;
    // Lists lose their padding, enumerations become their values, arrays stay arrays, nulls stay null.
    EXPECT_EQ(root["_gameProgressModel"]["StorylineFinishedMissions"],
              Runtime::Json::parse(R"(["m1","m2","m3","m4","m5"])"));
    EXPECT_EQ(root["_gameProgressModel"]["HaveSeenContent"], Runtime::Json::parse("[11003,4]"));
    EXPECT_EQ(root["_inventory"]["_invItems"].size(), 3u);
    EXPECT_EQ(root["_inventory"]["_invItems"][1]["<Equiped>k__BackingField"], true);
    EXPECT_EQ(root["_chestsModel"]["Chests"][0]["ItemID"], "chest_wood");
    EXPECT_TRUE(root["_raidsModel"].is_null());
    EXPECT_EQ(root["_saveTime"], FiveMissions.saveTime);
}

// The root and a member of a class that is no part of the saved state, streams with lengths past any limit,
// cycles, dangling references, headers of another kind.
TEST(LegacySaveReader, RefusesWhatIsNoSavedState) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        LegacySaveStatus expected;
    };
    std::vector<Case> cases;
    cases.push_back({"unknown root class",
                     NrbfWriter::Write(Object("System.Diagnostics.Process", {{"StartInfo", Null()}})),
                     LegacySaveStatus::UnknownClass});
    cases.push_back({"unknown nested class",
                     NrbfWriter::Write(Object("Data.SaveLoadData",
                                              {{"_raidsModel", Object("System.IO.FileInfo", {{"path", Str("/")}})}})),
                     LegacySaveStatus::UnknownClass});
    cases.push_back({"list of an unknown class",
                     NrbfWriter::Write(Object("Data.SaveLoadData", {{"_storylineValues", List("Evil.Payload", {})}})),
                     LegacySaveStatus::UnknownClass});
    {
        NrbfPtr root = Object("Data.SaveLoadData", {});
        NrbfPtr progress = Object("Metagame.GameProgressModel", {{"back", root}});
        root->members = {{"_gameProgressModel", progress}};
        cases.push_back({"cycle", NrbfWriter::Write(root), LegacySaveStatus::Cycle});
        root->members.clear(); // the fixture's own cycle
    }
    {
        NrbfWriter huge;
        huge.Header(1);
        huge.Byte(6);
        huge.Int32(1);
        huge.bytes.insert(huge.bytes.end(), {0xFF, 0xFF, 0xFF, 0xFF, 0x07}); // a string of 2^31 - 1 bytes
        cases.push_back({"huge string", huge.bytes, LegacySaveStatus::TooLarge});
    }
    {
        NrbfWriter huge;
        huge.Header(1);
        huge.Byte(15);
        huge.Int32(1);
        huge.Int32(0x7FFFFFFF);
        huge.Byte(8);
        cases.push_back({"huge array", huge.bytes, LegacySaveStatus::TooLarge});
    }
    {
        NrbfWriter dangling;
        dangling.Header(1);
        dangling.Byte(16);
        dangling.Int32(1);
        dangling.Int32(1);
        dangling.Byte(9);
        dangling.Int32(77);
        dangling.Byte(11);
        cases.push_back({"dangling reference", dangling.bytes, LegacySaveStatus::Malformed});
    }
    {
        NrbfWriter message;
        message.Header(1);
        message.Byte(21);
        cases.push_back({"remoting message", message.bytes, LegacySaveStatus::Malformed});
    }
    cases.push_back({"not a stream", {'{', '"', 'a', '"', '}'}, LegacySaveStatus::Malformed});
    {
        NrbfPtr deep = Object("Metagame.GameProgressModel", {{"inner", Null()}});
        for (int i = 0; i < 100; ++i) {
            deep = Object("Metagame.GameProgressModel", {{"inner", deep}});
        }
        cases.push_back({"deep nesting", NrbfWriter::Write(deep), LegacySaveStatus::TooLarge});
    }
    for (const Case& c : cases) {
        const auto graph = LegacySaveReader::Read(c.bytes);
        EXPECT_EQ(graph.code(), c.expected) << c.name << ": " << graph.message();
    }
}

TEST(LegacySaveReader, EveryTruncationFailsCleanly) {
    const std::vector<std::uint8_t> whole = LegacyFile(FiveMissions);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        const auto graph = LegacySaveReader::Read(std::span(whole.data(), size));
        ASSERT_FALSE(graph.Ok()) << "a stream cut at " << size << " of " << whole.size() << " bytes was taken";
    }
}

TEST(LegacySaveReader, SharedObjectsCantMultiplyTheDocument) {
    // Each level refers twice to the level below: 2^40 values if expanded.
    NrbfPtr shared = Object("Data.StorylineValue", {{"a", Null()}, {"b", Null()}});
    for (int i = 0; i < 40; ++i) {
        shared = Object("Data.StorylineValue", {{"a", shared}, {"b", shared}});
    }
    LegacySaveReader::Limits limits;
    limits.maxValues = 100000;
    EXPECT_EQ(LegacySaveReader::Read(NrbfWriter::Write(shared), limits).code(), LegacySaveStatus::TooLarge);
}

} // namespace
} // namespace Data::Testing
