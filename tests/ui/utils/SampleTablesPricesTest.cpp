#include "data/tables/MetagameData.h"
#include "data/import/MetagameDataImport.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"
#include "ui/utils/PriceUtils.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace UI::Utils {
namespace {

using Metagame::MetagameTablesData::MetagameData;
using Metagame::MetagameTablesData::Import::MetagameDataImport;

// The game's sample sheets start up with the price reader the game installs: every price cell of the rows reads.
TEST(SampleTablesPricesTest, TheSampleTablesStartUpWithTheGamesPriceReader) {
    const Engine::TestDataRoot root;
    const Halvo::Testing::TestWorld world;
    InstallPriceParsers();
    auto imported = MetagameDataImport::Import(std::filesystem::path(BuildPaths::SourceDir) / "tables/MetagameData");
    ASSERT_TRUE(imported.Ok()) << imported.message();
    MetagameData& data = *imported.value().data;

    const Runtime::LogCapture log;
    data.InitBaseData(nullptr);
    // Without the content package "default" here, start-up logs the missing icons; nothing else may fail.
    for (const auto& entry : log.Entries()) {
        if (entry.level == Runtime::LogLevel::Error) {
            EXPECT_NE(entry.message.find("default"), std::string::npos) << entry.message;
        }
    }

    ASSERT_FALSE(data.PlayerHelperAbilities.empty());
    for (const auto& ability : data.PlayerHelperAbilities) {
        if (!ability.UpgradePrice().empty()) {
            EXPECT_TRUE(ability.GetUpgradePrice().has_value()) << ability.UpgradePrice();
        }
    }
}

} // namespace
} // namespace UI::Utils
