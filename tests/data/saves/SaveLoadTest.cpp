/*
 * Writes legacy save files into the engine's files folder and checks what a SaveLoad makes of
 * them. Bytes come from LegacyFile, reach the disk through WriteFile and are read back by file
 * name. Load tries the main file, then the backup, then settles for a new state, so there is a
 * state to inspect after it; LoadSave reads one file and reports failure by its result. Init runs
 * after Load and completes what the file lacked.
 */
#include "tests/data/saves/SavesTestSupport.h"

#include "data/saves/SaveLoad.h"

#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

namespace Data::Testing {
namespace {

LegacyPlayer Player(std::vector<std::string> finished, std::vector<LegacyItem> items, std::int64_t saveTime) {
    LegacyPlayer player;
    player.finishedMissions = std::move(finished);
    player.items = std::move(items);
    player.saveTime = saveTime;
    return player;
}

// The two players finished a different number of missions, so Finished() alone tells which file
// was read. The negative save time checks that the 64-bit value keeps its sign on the way to
// FromBinary.
const LegacyPlayer MainPlayer =
    Player({"m1", "m2", "m3", "m4", "m5"}, {{"gold", 350}, {"sword_1", 0, true}}, -8584000000000000000LL);
const LegacyPlayer BackupPlayer = Player({"m1"}, {{"gold", 20}}, 0);

class SaveLoadTest : public ::testing::Test {
protected:
    std::filesystem::path File(const char* name) const { return Engine::Application::filesDir() / name; }
    std::vector<std::string> Finished() {
        return holder.GetSaveLoadData()->GetGameProgress()->StorylineFinishedMissions;
    }

    // Built in this order and destroyed in reverse, so the world and the data root outlive the
    // holder.
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root;
    SaveLoad holder;
};

TEST_F(SaveLoadTest, MainFileMapsToTheState) {
    WriteFile(File("savedGames.gd"), LegacyFile(MainPlayer));
    holder.Load("savedGames.gd", "savedGames_backup.gd");
    // Still used after Init, so the test relies on Init completing this same object and not
    // replacing it.
    SaveLoadData& state = *holder.GetSaveLoadData();
    EXPECT_EQ(Finished(), MainPlayer.finishedMissions);
    ASSERT_EQ(state.GetInventory()->Items().size(), 2u);
    EXPECT_EQ(state.GetInventory()->Find("gold")->Count(), 350);
    EXPECT_TRUE(state.GetInventory()->Find("sword_1")->Equiped());
    // LegacyState writes this value for each player, which is why MainPlayer doesn't mention it.
    EXPECT_EQ((*state.GetStorylineValues())[0], StorylineValue("met_wolf", 2));
    EXPECT_EQ(state.saveTime(), Runtime::DateTime::FromBinary(MainPlayer.saveTime));
    EXPECT_TRUE(state.IsValid());
    // What the file lacks stays missing until Init completes it.
    EXPECT_EQ(state.GetRaids(), nullptr);
    EXPECT_EQ(state.GetLotteryModel(), nullptr);
    holder.Init();
    EXPECT_NE(state.GetRaids(), nullptr);
    EXPECT_NE(state.GetLotteryModel(), nullptr);
    EXPECT_FALSE(state.IsOldVersion());
}

TEST_F(SaveLoadTest, FileWithoutVersionRecordIsOld) {
    LegacyPlayer old = MainPlayer;
    // Leaves _saveInfo out of the file. _oldVersion is still written as false, so the true
    // expected below comes from the missing record, not from the stored flag.
    old.withSaveInfo = false;
    WriteFile(File("savedGames.gd"), LegacyFile(old));
    holder.Load("savedGames.gd", "savedGames_backup.gd");
    holder.Init();
    EXPECT_TRUE(holder.GetSaveLoadData()->IsOldVersion());
    EXPECT_EQ(holder.GetSaveLoadData()->GetSaveInfo()->VersionSave, 1);
}

// Each broken main file falls back to the backup; no backup then gives a new state.
TEST_F(SaveLoadTest, BrokenMainFileFallsBackToTheBackup) {
    std::vector<std::uint8_t> truncated = LegacyFile(MainPlayer);
    truncated.resize(truncated.size() / 2);
    // The root class is right and one member holds a foreign class; the whole file must be
    // refused, not just that member.
    std::vector<std::uint8_t> hostile = NrbfWriter::Write(
        Nrbf::Object("Data.SaveLoadData", {{"_raidsModel", Nrbf::Object("System.Diagnostics.Process", {})}}));
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> mains = {
        {"zero length", {}},
        {"truncated", truncated},
        {"hostile", hostile},
        {"other root", NrbfWriter::Write(Nrbf::Object("Data.SaveInfo", {{"VersionSave", Nrbf::Int(1)}}))},
    };
    for (const auto& [name, bytes] : mains) {
        SCOPED_TRACE(name);
        WriteFile(File("savedGames.gd"), bytes);
        WriteFile(File("savedGames_backup.gd"), LegacyFile(BackupPlayer));
        holder.Load("savedGames.gd", "savedGames_backup.gd");
        EXPECT_EQ(Finished(), BackupPlayer.finishedMissions);

        std::filesystem::remove(File("savedGames_backup.gd"));
        // The holder still has the backup's state here, so an empty result shows that Load drops
        // it for a new one.
        holder.Load("savedGames.gd", "savedGames_backup.gd");
        EXPECT_TRUE(Finished().empty());
        EXPECT_EQ(holder.GetSaveLoadData()->saveTime().Ticks(), 0);
        EXPECT_TRUE(holder.GetSaveLoadData()->GetInventory()->Items().empty());
        // The legacy files are never written.
        EXPECT_EQ(std::filesystem::file_size(File("savedGames.gd")), bytes.size());
    }
}

TEST_F(SaveLoadTest, OnlyABackupOrNoFileAtAll) {
    WriteFile(File("savedGames_backup.gd"), LegacyFile(BackupPlayer));
    holder.Load("savedGames.gd", "savedGames_backup.gd");
    EXPECT_EQ(Finished(), BackupPlayer.finishedMissions);

    std::filesystem::remove(File("savedGames_backup.gd"));
    holder.Load("savedGames.gd", "savedGames_backup.gd");
    EXPECT_FALSE(holder.GetSaveLoadData()->IsValid());
    EXPECT_EQ(holder.GetSaveLoadData()->saveTime().Ticks(), 0);
}

TEST_F(SaveLoadTest, AFailedReadKeepsTheCurrentState) {
    WriteFile(File("savedGames.gd"), LegacyFile(MainPlayer));
    ASSERT_TRUE(holder.LoadSave("savedGames.gd"));
    // Compared by address below: a failed read must not even swap in an equal state.
    SaveLoadData* before = holder.GetSaveLoadData();
    WriteFile(File("broken.gd"), {0, 1, 2});
    EXPECT_FALSE(holder.LoadSave("broken.gd"));
    EXPECT_FALSE(holder.LoadSave("absent.gd"));
    EXPECT_EQ(holder.GetSaveLoadData(), before);
}

} // namespace
} // namespace Data::Testing
