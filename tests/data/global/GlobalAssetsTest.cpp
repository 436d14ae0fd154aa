#include "data/global/ModifiersInfo.h"
#include "data/global/StartSceneConfig.h"

#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <string>

namespace Data {
namespace {

template <typename Asset> void Read(std::string_view text, Asset& asset) {
    Runtime::Json document;
    ASSERT_TRUE(Runtime::ParseJson(text, document).Ok());
    std::string error;
    ASSERT_TRUE(Runtime::ReadValue(document, asset, error)) << error;
}

TEST(ModifiersInfoTest, OverridesNothingUntilSet) {
    ModifiersInfo info;
    Read(R"({"EnemyDamageModifier":2.5})", info);
    EXPECT_FALSE(info.UseModifiers);
    EXPECT_FLOAT_EQ(info.EnemyHPModifier, 1.0f);
    EXPECT_FLOAT_EQ(info.EnemyDamageModifier, 2.5f);
    EXPECT_FLOAT_EQ(info.TrapDamageModifier, 1.0f);

    Read(R"({"UseModifiers":true,"EnemyHPModifier":0.5,"TrapDamageModifier":3})", info);
    EXPECT_TRUE(info.UseModifiers);
    EXPECT_FLOAT_EQ(info.EnemyHPModifier, 0.5f);
    EXPECT_FLOAT_EQ(info.TrapDamageModifier, 3.0f);
}

TEST(StartSceneConfigTest, NamesTheStartAndMapScenesByPath) {
    StartSceneConfig config;
    EXPECT_TRUE(config.startScene().isNull());
    Read(R"({"_startScene":"Scenes/Loading/Loading","_mapScreen":"Scenes/Map/Map"})", config);
    EXPECT_EQ(config.startScene().ScenePath(), "Scenes/Loading/Loading");
    EXPECT_EQ(config.mapScene().ScenePath(), "Scenes/Map/Map");
}

} // namespace
} // namespace Data
