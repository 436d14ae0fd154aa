/*
 * Checks the table that turns an offer's "Redirect" value into a map screen, once as built in code
 * and once as loaded from the content folder. ExpectDefaultMappings holds the expected table for
 * both, so a change to the defaults must be made in the code, the asset and that list together.
 * The lookup test feeds config text through a real offer row.
 */
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/Registration.h"

#include "metagame/offers/OfferModel.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Data::MapScreenState;
using Metagame::Offers::OfferConfig;
using Metagame::Offers::RedirectConfig;
using Metagame::Offers::RedirectMapping;

// The row does the parsing, so a lookup sees the same OfferConfig that an offer with this text
// would give it.
OfferConfig Config(std::string_view text) {
    Metagame::Offers::OfferModel row;
    row.SetConfigString(text);
    return row.config();
}

// The order of the entries counts, since they are compared index by index.
void ExpectDefaultMappings(const RedirectConfig& config) {
    const std::vector<std::pair<const char*, MapScreenState>> expected = {
        {"Smithy_Hero_Alesha", MapScreenState::Smithy_Hero_Alesha},
        {"Smithy_Hero_Dobrynya", MapScreenState::Smithy_Hero_Dobrynya},
        {"Smithy_Hero_Ilya", MapScreenState::Smithy_Hero_Ilya},
        {"Smithy", MapScreenState::Smithy},
        {"Chests", MapScreenState::Chests},
        {"Laboratory", MapScreenState::Laboratory},
        {"Laboratory_Bombs", MapScreenState::Laboratory_Bombs},
        {"Laboratory_Potions", MapScreenState::Laboratory_Potions},
        {"Production_Quarry", MapScreenState::Production_Quarry},
    };
    EXPECT_EQ(config.redirectParameterName(), "Redirect");
    // A wrong size ends the helper here, before the loop and the title checks index into the list.
    ASSERT_EQ(config.mappings().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(config.mappings()[i].screenKey(), expected[i].first) << i;
        EXPECT_EQ(config.mappings()[i].screen(), expected[i].second) << i;
    }
    EXPECT_EQ(config.mappings()[0].title(), "В кузницу");
    EXPECT_EQ(config.mappings()[4].title(), "К сундукам");
    EXPECT_EQ(config.mappings()[7].title(), "В лабораторию");
    EXPECT_EQ(config.mappings()[8].title(), "В шахту");
}

TEST(RedirectConfigTest, ANewAssetHasTheNineMappings) {
    ExpectDefaultMappings(RedirectConfig());
}

// The cases fix the edges: of two Redirect lines the first wins, another key is ignored, and both
// an unknown screen and a different letter case ("smithy") give null.
TEST(RedirectConfigTest, TheRedirectKeysValueNamesTheMapping) {
    const RedirectConfig config;
    const struct {
        const char* config;
        const char* screenKey;
    } cases[] = {
        {"Redirect:Laboratory_Bombs", "Laboratory_Bombs"},
        {"Redirect:Chests\nRedirect:Smithy", "Chests"},
        {"Other:Chests", nullptr},
        {"", nullptr},
        {"Redirect:Store", nullptr},
        {"Redirect:smithy", nullptr},
    };
    for (const auto& c : cases) {
        const RedirectMapping* mapping = config.GetRedirect(Config(c.config));
        if (c.screenKey == nullptr) {
            EXPECT_EQ(mapping, nullptr) << c.config;
        } else {
            // A null mapping ends the test here, before it is dereferenced below.
            ASSERT_NE(mapping, nullptr) << c.config;
            EXPECT_EQ(mapping->screenKey(), c.screenKey);
            EXPECT_TRUE(mapping->Match(c.screenKey));
        }
    }
}

TEST(RedirectConfigTest, TheShippedAssetHoldsTheNineMappings) {
    // The types are registered and the content path is set before Load, which needs both to find
    // the asset and build it. Resources are reset on both sides, so the load neither starts from
    // nor leaves behind another test's state.
    Engine::TestDataRoot root;
    Engine::Resources::ResetForTests();
    Metagame::Offers::RegisterTypes();
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    const auto* config = Engine::Resources::Load<RedirectConfig>(std::string(RedirectConfig::resourcePath));
    ASSERT_NE(config, nullptr);
    ExpectDefaultMappings(*config);
    Engine::Resources::ResetForTests();
}

} // namespace
