/*
 * Takes the sample sheets along the whole path to a loaded asset: import, text form, package
 * build, load from the written package. The text of the loaded asset is then compared with the
 * text that went in. After that the test walks the loaded asset, looking for tables without rows
 * and missions without a linked level or reward. The steps depend on each other, so each is a
 * fatal check that ends the test before a missing result is used.
 */
#include "data/tables/MetagameData.h"
#include "data/tables/Registration.h"
#include "data/import/MetagameDataImport.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Resources.h"
#include "services/bundles/ContentPackagesBuilder.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace Metagame::MetagameTablesData::Import {
namespace {

namespace fs = std::filesystem;

const fs::path SourceDir = BuildPaths::SourceDir;

// Works for plain and optional tables alike: an optional table that is absent counts as 0 rows, so
// the caller reports it as empty instead of reading through it.
template <class M> std::size_t RowCount(const M& table) {
    if constexpr (requires { table.has_value(); })
        return table ? table->size() : 0;
    else
        return table.size();
}

// The game's sample sheets, packed as tools/pack packs them, and the asset read back from the package.
class SampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and a random number keep test runs at the same time from sharing, and
        // then deleting, one folder.
        _output = fs::temp_directory_path() /
                  ("halvo-sample-tables-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        RegisterTypes();
    }
    void TearDown() override {
        // Loaded bundles outlive the test body, so they are released here, before the folder that
        // holds their files is removed.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        fs::remove_all(_output);
    }

    // Target of the build: the package is read back from "default" in it, and the reports go to
    // its "reports" folder.
    fs::path _output;
};

TEST_F(SampleTablesTest, ThePackedAssetLoadsWithEveryTableFilledAndNoUnknownColumn) {
    auto imported = MetagameDataImport::Import(SourceDir / "tables/MetagameData");
    ASSERT_TRUE(imported.Ok()) << imported.message();
    const ImportReport& report = imported.value().report;
    // Gathers the columns into one text, so a single failure lists them together.
    std::string unknown;
    for (const std::string& column : report.unknownColumns)
        unknown += "\n  " + column;
    EXPECT_TRUE(report.unknownColumns.empty()) << "sheet columns that fill no field:" << unknown;
    EXPECT_TRUE(report.missingSheets.empty());

    Halvo::ContentPackages::ContentPackagesConfig config;
    std::string error;
    ASSERT_TRUE(config.LoadFile(SourceDir / "tools/pack/ContentPackages.asset.json", error)) << error;
    Halvo::ContentPackages::EmptyContentPackagesProgress progress;
    Halvo::ContentPackages::ContentPackagesBuilder builder(config, progress);
    // Kept because it serves twice: as the file that is packed and as the measure for the asset
    // that is read back.
    const std::string text = MetagameDataImport::AssetText(*imported.value().data);
    // The file name is AssetName plus a suffix, while the load below asks for AssetName alone;
    // both have to come from the same constant.
    builder.AddGeneratedFile(std::string(MetagameDataImport::AssetName) + ".asset.json", text);
    ASSERT_TRUE(builder.SetAssetBundles(SourceDir / "content", error)) << error;
    ASSERT_TRUE(builder.Write(_output, _output / "reports", {"0.1.0"}, error)) << error;

    Engine::AssetBundle* package = Engine::AssetBundle::LoadFromFile(_output / "default");
    ASSERT_NE(package, nullptr);
    const auto* loaded = package->LoadAsset<MetagameData>(std::string(MetagameDataImport::AssetName));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(MetagameDataImport::AssetText(*loaded), text) << "the package holds the asset as imported";

    // Every table holds rows, from its sheet or its rows file: plain tables by field, equipment by hero and slot,
    // events by kind.
    std::vector<std::string> empty;
    // Goes through the asset's field list, so a table added to that list is covered without a
    // change here. Names are collected instead of checked one at a time, and one run then shows
    // all the empty tables.
    Runtime::ForEachField(*loaded, [&](std::string_view name, const auto& member) {
        if constexpr (requires { RowCount(member); })
            if (RowCount(member) == 0)
                empty.emplace_back(name);
    });
    // Fatal, like the slot check below, because the loops index heroes and slots 0 to 2 and would
    // read past the end of a shorter list.
    ASSERT_EQ(loaded->EquipingItems.size(), 3u);
    for (std::size_t hero = 0; hero < 3; ++hero) {
        ASSERT_EQ(loaded->EquipingItems[hero].Equips.size(), 3u);
        for (std::size_t slot = 0; slot < 3; ++slot)
            if (loaded->EquipingItems[hero].Equips[slot].Items.empty())
                empty.push_back("EquipingItems[" + std::to_string(hero) + "][" + std::to_string(slot) + "]");
    }
    for (std::size_t kind = 0; kind < loaded->GameEventDataInfo.size(); ++kind)
        Runtime::ForEachField(loaded->GameEventDataInfo[kind], [&](std::string_view name, const auto& table) {
            if (table.empty())
                empty.push_back("GameEventDataInfo[" + std::to_string(kind) + "]." + std::string(name));
        });
    EXPECT_TRUE(empty.empty()) << "empty tables: " << ::testing::PrintToString(empty);

    // Linking found every mission's level and reward row.
    for (const auto& mission : loaded->StorylineMissions) {
        // Index 0 is the first row and a valid link, hence the check for at least 0 instead of
        // above it.
        EXPECT_GE(mission.LevelIndex(), 0) << mission.ID();
        EXPECT_GE(mission.RewardIndex(), 0) << mission.ID();
    }
    // For event missions just the level link is checked, not the reward.
    for (const auto& info : loaded->GameEventDataInfo)
        for (const auto& mission : info.GameEventMissionsData)
            EXPECT_GE(mission.LevelIndex(), 0) << mission.ID();
}

} // namespace
} // namespace Metagame::MetagameTablesData::Import
