/*
 * Reads a hero's settings from JSON text through the registered asset type and checks that the
 * authored fields reach the model, and that a file with a field of the wrong shape gives no model
 * but an error naming the field. A last test takes the settings asset of the battle fixtures and
 * follows its values into a spawned hero. The fixture registers the types and puts two assets
 * under their resource paths before a test reads, because the JSON refers to those assets by path.
 */
#include "game/player/PlayerSettingsModel.h"

#include "game/player/Registration.h"
#include "platform/engine/AssetType.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/render/TextureAsset.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/BattleScenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Player {
namespace {

// A hero's settings as a designer authors them.
constexpr std::string_view AuthoredSettings = R"({
  "Values": [{"Type": 3, "Title": "HP", "Min": 0, "Max": 1000, "Value": 320},
             {"Type": 11, "Value": 40}],
  "SkeletonTemplate": {"asset": "Heroes/AleshaSkeleton"},
  "ExtraSettingsTemplate": null,
  "IndexSuperAttack": 4,
  "Skins": ["Weapon", "Boots"],
  "Equipments": [{"ItemID": "alesha_armor", "EquipmentType": 1,
                  "Material": {"name": "Alesha_Cuirass", "shader": "Spine/Skeleton"}}],
  "EquipmentProtos": [{"EquipmentType": 1, "Material": {"name": "Alesha_Cuirass", "shader": "Spine/Skeleton"},
                       "DefaultTexture": {"asset": "Heroes/Plain"}}],
  "HitInfos": [{"_hitType": 1, "_damageInfo": {"ReasonChange": 1, "MinChangeHP": 90, "MaxChangeHP": 90}}],
  "_soundModelInfos": [{"PlayerSoundType": 9, "SoundModel": {"Loop": true}, "PlayType": 1},
                       {"PlayerSoundType": 24, "SoundModel": null, "PlayType": 0}],
  "_minMaxPeriodPlayPhrase": [5, 8]
})";

class HeroSettingsAssetTest : public ::testing::Test {
protected:
    HeroSettingsAssetTest() {
        RegisterTypes();
        // The pointer that comes back is kept for comparison by identity: a reference in the JSON
        // has to resolve to this very object, not to an equal one.
        skeleton = Engine::Resources::AddOverride(
            "Heroes/AleshaSkeleton",
            std::move(
                Engine::Template::Read(R"({"objects": [{"name": "Alesha"}]})", "AleshaSkeleton.prefab.json").value()));
        plain = Engine::Resources::AddOverride("Heroes/Plain", std::make_unique<Engine::Render::TextureAsset>());
    }

    // The model a file makes, as the asset cache reads it; null with the reason.
    std::unique_ptr<PlayerSettingsModel> Read(std::string_view text) {
        const Engine::AssetType* type = Engine::Resources::FindType("PlayerSettingsModel");
        // A fatal ASSERT may not be used in a function that returns a value, so the check is
        // non-fatal and the null return is written out.
        EXPECT_NE(type, nullptr) << "the settings are a registered asset type";
        if (!type)
            return nullptr;
        auto asset = type->read(Runtime::Bytes(text.begin(), text.end()), "Alesha.asset.json", error);
        // Ownership passes from the asset's holder to the caller. A refused file leaves a null
        // asset, and null goes through release and cast unchanged.
        return std::unique_ptr<PlayerSettingsModel>(dynamic_cast<PlayerSettingsModel*>(asset.release()));
    }

    Halvo::Testing::Scenario scenario;
    Engine::Template* skeleton = nullptr;
    Engine::Render::TextureAsset* plain = nullptr;
    std::string error;
};

TEST_F(HeroSettingsAssetTest, EveryAuthoredFieldReadsIntoTheModel) {
    const auto model = Read(AuthoredSettings);
    ASSERT_NE(model, nullptr) << error;

    ASSERT_EQ(model->Values.size(), 2u);
    EXPECT_EQ(model->Values[0].Title, "HP");
    EXPECT_FLOAT_EQ(model->Values[0].Min, 0.0f);
    EXPECT_FLOAT_EQ(model->Values[0].Max, 1000.0f);
    // Type 3 is HP and type 11 further down is StartSP. The fallback 0 differs from the authored
    // numbers, so a value that was not found would not pass.
    EXPECT_FLOAT_EQ(model->GetValue(PlayerSettingsValueType::HP, 0.0f), 320.0f);
    EXPECT_FLOAT_EQ(model->Values[1].Max, 100.0f) << "a value's fields left out keep their defaults";
    EXPECT_FLOAT_EQ(model->GetValue(PlayerSettingsValueType::StartSP, 0.0f), 40.0f);
    EXPECT_EQ(model->SkeletonTemplate.Get(), skeleton);
    EXPECT_EQ(model->IndexSuperAttack, 4);
    EXPECT_EQ(model->Skins, (std::vector<std::string>{"Weapon", "Boots"}));

    ASSERT_EQ(model->Equipments.size(), 1u);
    EXPECT_EQ(model->Equipments[0].ItemID, "alesha_armor");
    EXPECT_EQ(model->Equipments[0].EquipmentType, Metagame::EquipmentType::Cuirass);
    ASSERT_NE(model->Equipments[0].Material, nullptr);
    EXPECT_EQ(model->Equipments[0].Material->name(), "Alesha_Cuirass");
    ASSERT_EQ(model->EquipmentProtos.size(), 1u);
    const EquipmentProto& slot = model->EquipmentProtos[0];
    ASSERT_NE(slot.Material, nullptr);
    EXPECT_EQ(slot.Material->shader(), "Spine/Skeleton");
    EXPECT_EQ(slot.defaultTexture(), plain->texture());
    // The slot's material is put back to its default look when the data root starts.
    Data::IPlayerSettingsModel& settings = *model;
    // The reset empties Equipments but leaves EquipmentProtos in place, so `slot` stays valid for
    // the check that follows.
    EXPECT_EQ(settings.ResetEquipmentViews(), 0u);
    EXPECT_EQ(slot.Material->mainTexture(), plain->texture());
    EXPECT_TRUE(model->Equipments.empty());

    ASSERT_EQ(model->HitInfos.size(), 1u);
    EXPECT_EQ(model->HitInfos[0].HitType(), HitType::SuperAttack);
    EXPECT_FLOAT_EQ(model->HitInfos[0].DamageInfo()->MaxChangeHP, 90.0f);

    const SoundModelInfo* jump = model->GetSoundInfo(PlayerSoundType::Jump);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->PlayType, PlayType::PlayInstantly);
    ASSERT_NE(jump->SoundModel, nullptr);
    EXPECT_TRUE(jump->SoundModel->Loop);
    const SoundModelInfo* phrase = model->GetSoundInfo(PlayerSoundType::Jump_Phrase);
    ASSERT_NE(phrase, nullptr);
    // An authored null still makes an entry; what is missing is the sound, not the record for the
    // type.
    EXPECT_EQ(phrase->SoundModel, nullptr);

    // The phrase pause is drawn from the authored range.
    model->PlaySound({}, PlayerSoundType::Jump_Phrase);
    // The pause is the distance from now to the time of the next phrase, here between 5 and 8
    // seconds; the margin of 1e-6 takes up the rounding of the subtraction.
    const double pause = model->NextPlayPeriodSoundTime() - Engine::Time::realtimeSinceStartup();
    EXPECT_GE(pause, 5.0 - 1e-6);
    EXPECT_LE(pause, 8.0 + 1e-6);
}

TEST_F(HeroSettingsAssetTest, AFieldOfTheWrongShapeFailsTheFileAndNamesTheField) {
    // The third row asks for the path down to SoundModel, not to Loop inside it; since the error
    // is searched for the path, a longer one would pass too. The last row is well formed but names
    // an asset that is not there.
    const struct {
        std::string_view text;
        std::string_view where;
    } cases[] = {
        {R"({"Values": [{"Type": 3, "Value": "many"}]})", "Values[0].Value"},
        {R"({"EquipmentProtos": [{"Material": "Alesha_Cuirass"}]})", "EquipmentProtos[0].Material"},
        {R"({"_soundModelInfos": [{"SoundModel": {"Loop": 2}}]})", "_soundModelInfos[0].SoundModel"},
        {R"({"SkeletonTemplate": {"asset": "Heroes/Missing"}})", "SkeletonTemplate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The reason is shared by the fixture; clearing it ties what is found below to this row
        // and not to the one before.
        error.clear();
        EXPECT_EQ(Read(c.text), nullptr);
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
    }
}

// The battle's test level spawns its hero from the settings asset of the battle fixtures.
TEST(HeroSettingsFixtureTest, TheTestLevelsHeroIsSpawnedFromTheAuthoredSettingsAsset) {
    Halvo::Testing::BattleScenario battle;
    PlayerSettingsModel& settings = battle.settings();
    ASSERT_NE(settings.SkeletonTemplate.Get(), nullptr);
    // Loading the path has to give the same object, so the settings refer to the shared template
    // and not to a copy.
    EXPECT_EQ(settings.SkeletonTemplate.Get(), Engine::Resources::Load<Engine::Template>("Battle/HeroSkeleton"));
    ASSERT_EQ(settings.HitInfos.size(), 1u);
    EXPECT_FLOAT_EQ(settings.HitInfos[0].DamageInfo()->ChangeHP, 10.0f);

    Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->skeleton(), nullptr) << "the skeleton comes from the asset's template";
    EXPECT_EQ(hero->skeleton()->transform().parent(), &hero->transform());
    EXPECT_FLOAT_EQ(hero->TotalStaminaPoints(), 100.0f);
    EXPECT_FLOAT_EQ(hero->CurrentStaminaPoints(), 100.0f) << "the asset's StartSP";
    // Full stamina of 100 at 50 a roll pays for two rolls.
    EXPECT_FLOAT_EQ(hero->StaminaPointsForRoll(), 50.0f);
    battle.ExpectNoErrors();
}

} // namespace
} // namespace Game::Player
