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

// The stream's header and a saved-state root whose one member refers to object 2, which the caller writes next.
NrbfWriter RootReferringToObjectTwo() {
    NrbfWriter writer;
    writer.Header(1);
    writer.Byte(5); // a class with member types
    writer.Int32(1);
    writer.String("Data.SaveLoadData");
    writer.Int32(1);
    writer.String("_storylineValues");
    writer.Byte(5);  // an object array
    writer.Int32(2); // library id
    writer.Byte(9);  // a reference
    writer.Int32(2);
    return writer;
}

// An object array's record: its id and length; its elements follow.
void ObjectArray(NrbfWriter& writer, std::int32_t id, std::int32_t length) {
    writer.Byte(16);
    writer.Int32(id);
    writer.Int32(length);
}

// Forty arrays of 2^20 nulls each, one null run apiece: under a kilobyte of file.
std::vector<std::uint8_t> NullRuns() {
    NrbfWriter writer = RootReferringToObjectTwo();
    constexpr std::int32_t Arrays = 40;
    ObjectArray(writer, 2, Arrays);
    for (std::int32_t i = 0; i < Arrays; ++i) {
        writer.Byte(9);
        writer.Int32(3 + i);
    }
    for (std::int32_t i = 0; i < Arrays; ++i) {
        ObjectArray(writer, 3 + i, 1 << 20);
        writer.Byte(14); // a run of nulls
        writer.Int32(1 << 20);
    }
    writer.Byte(11);
    return writer.bytes;
}

// One text of 64 KiB, referred to 16,384 times by one array: 1 GiB if every reference copied it.
std::vector<std::uint8_t> SharedText() {
    NrbfWriter writer = RootReferringToObjectTwo();
    constexpr std::int32_t References = 16384;
    ObjectArray(writer, 2, References);
    writer.Byte(6);
    writer.Int32(3);
    writer.String(std::string(64 * 1024, 'x'));
    for (std::int32_t i = 1; i < References; ++i) {
        writer.Byte(9);
        writer.Int32(3);
    }
    writer.Byte(11);
    return writer.bytes;
}

// The root and a member of a class that is no part of the saved state, streams with lengths past any limit,
// cycles, dangling references, headers of another kind.
TEST(LegacySaveReader, RefusesWhatIsNoSavedState) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        LegacySaveStatus expected;
        // The failure's message contains it.
        const char* why = "";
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
        // Written as they stand, both would become "Chest_\uFFFD": one chest would be lost.
        LegacyPlayer player = FiveMissions;
        player.chestSlots = {{"Chest_\xFF", 0}, {"Chest_\xFE", 0}};
        cases.push_back({"ids that are no UTF-8", LegacyFile(player), LegacySaveStatus::Malformed, "no UTF-8"});
    }
    cases.push_back({"a member name that is no UTF-8",
                     NrbfWriter::Write(Object("Data.SaveLoadData", {{"_saveTime\xC0", Long(1)}})),
                     LegacySaveStatus::Malformed, "no UTF-8"});
    cases.push_back(
        {"null runs past the total of elements", NullRuns(), LegacySaveStatus::TooLarge, "members and elements"});
    cases.push_back({"one text shared past the document's bytes", SharedText(), LegacySaveStatus::TooLarge,
                     "the document would take"});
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
        EXPECT_NE(graph.message().find(c.why), std::string::npos) << c.name << ": " << graph.message();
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
