#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/utilites/TransformUtils.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Text.h"
#include "tests/common/BuildPaths.h"
#include "tests/game/buffs/AbilityTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Game::Buffs;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;

// The sample settings asset and the effect templates its records name, as the content folder holds them (the
// packer puts templates under "addition_default/" into that package, the others into the default one).
class BuffContentTest : public ::testing::Test {
protected:
    BuffContentTest() {
        Game::Buffs::RegisterTypes();
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        helper.settings = Engine::Resources::Load<BuffEffectsSettings>("Battle/Buffs/BuffEffectsSettings");
    }

    Engine::SceneObject* Place(const std::string& templateName) {
        const auto* proto = Engine::Resources::Load<Engine::Template>(templateName);
        return proto ? Engine::Object::Instantiate(proto) : nullptr;
    }

    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root; // puts the content path back afterwards
    Runtime::LogCapture log;
    Game::Buffs::Testing::BuffHelperDouble helper;
};

TEST_F(BuffContentTest, EachAbilityFindsItsRecordAndTheTemplateWithThePartsItUses) {
    ASSERT_NE(helper.settings, nullptr);

    const auto* exchange =
        BuffEffectLoader::FindSettings<ExchangeDamageBuffEffectSettings>(helper, BuffType::ExchangeDamage);
    ASSERT_NE(exchange, nullptr);
    Engine::SceneObject* exchangeEffect = Place(exchange->EffectName);
    ASSERT_NE(exchangeEffect, nullptr);
    EXPECT_NE(exchangeEffect->GetComponent<Engine::Animator>(), nullptr);

    const auto* heavy = BuffEffectLoader::FindSettings<HeavyAttackBuffEffectSettings>(helper, BuffType::HeavyAttacks);
    ASSERT_NE(heavy, nullptr);
    Engine::SceneObject* heavyEffect = Place(heavy->EffectName);
    ASSERT_NE(heavyEffect, nullptr);
    EXPECT_NE(heavyEffect->GetComponent<Engine::Animator>(), nullptr);
    EXPECT_NE(heavyEffect->GetComponentInChildren<Engine::UI::Text>(true), nullptr) << "the hits counter";
    ASSERT_FALSE(heavy->FlipObjects.empty());
    for (const FlipObjectParams& flip : heavy->FlipObjects)
        EXPECT_NE(Game::Utilites::TransformUtils::GetChildWithName(heavyEffect->transform(), flip.Name), nullptr)
            << flip.Name;

    const auto* peace = BuffEffectLoader::FindSettings<PeaceEnemyBuffEffectSettings>(helper, BuffType::PeaceEnemy);
    ASSERT_NE(peace, nullptr);
    Engine::SceneObject* peaceEffect = Place(peace->ScreenEffectName);
    ASSERT_NE(peaceEffect, nullptr);
    EXPECT_NE(peaceEffect->GetComponentInChildren<Engine::Animator>(true), nullptr);

    const auto* vampire = BuffEffectLoader::FindSettings<VampireBuffEffectSettings>(helper, BuffType::VampireWeapon);
    ASSERT_NE(vampire, nullptr);
    Engine::SceneObject* vampireEffect = Place(vampire->EffectName);
    ASSERT_NE(vampireEffect, nullptr);
    EXPECT_NE(vampireEffect->GetComponentInChildren<Engine::Animator>(true), nullptr);

    const auto* oak = BuffEffectLoader::FindSettings<StrengthOakBuffEffectSettings>(helper, BuffType::StrengthOak);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->AssetBundleName, "addition_default");
    EXPECT_TRUE(oak->ScreenEffectName.starts_with(oak->AssetBundleName + "/")) << "a template of that package";
    EXPECT_NE(Place(oak->ScreenEffectName), nullptr);

    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning) + log.Count(Runtime::LogLevel::Error), 0u)
        << ::testing::PrintToString(log.Messages());
}

} // namespace
