#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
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
#include "tests/common/TestWorld.h"
#include "tests/game/buffs/BuffTestDoubles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Game::Buffs;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;

// What an ability takes of its sample record: the template's name, its package ("" for the default one), the
// triggers it sets, and a check of the parts it looks for on the copy.
struct Effect {
    std::string templateName;
    std::string package;
    std::vector<std::string> triggers;
    std::function<void(Engine::SceneObject&)> parts = [](Engine::SceneObject&) {};
};

template <class Record>
Effect Read(IBuffHelper& helper, BuffType type, const std::function<Effect(const Record&)>& read) {
    const Record* record = BuffEffectLoader::FindSettings<Record>(helper, type);
    EXPECT_NE(record, nullptr) << Runtime::EnumName(type);
    return record ? read(*record) : Effect{};
}

// The sample settings asset and the effect templates its records name, as the content folder holds them (the
// packer puts the files under "addition_default/" into that package, the others into the default one).
TEST(BuffContentTest, EachAbilityFindsItsRecordAndATemplateWithThePartsAndTriggersItUses) {
    Halvo::Testing::TestWorld world;
    Engine::TestDataRoot root; // puts the content path back afterwards
    Game::Buffs::RegisterTypes();
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    const Runtime::LogCapture log;
    Testing::BuffHelperDouble helper;
    helper.settings = Engine::Resources::Load<BuffEffectsSettings>("Battle/Buffs/BuffEffectsSettings");
    ASSERT_NE(helper.settings, nullptr);

    const std::vector<Effect> effects = {
        Read<DamageBlockEffectSettings>(helper, BuffType::BlockDamage,
                                        [](const auto& r) {
                                            return Effect{r.PrefubName, "", {r.StartTriggerID, r.EndTriggerID}};
                                        }),
        Read<ExchangeDamageBuffEffectSettings>(helper, BuffType::ExchangeDamage,
                                               [](const auto& r) {
                                                   return Effect{r.EffectName, "", {r.StartTriggerID, r.EndTriggerID}};
                                               }),
        Read<HeavyAttackBuffEffectSettings>(
            helper, BuffType::HeavyAttacks,
            [](const auto& r) {
                return Effect{r.EffectName, "", {r.StartTriggerID, r.EndTriggerID}, [&r](Engine::SceneObject& copy) {
                                  EXPECT_NE(copy.GetComponentInChildren<Engine::UI::Text>(true), nullptr);
                                  EXPECT_FALSE(r.FlipObjects.empty());
                                  for (const FlipObjectParams& flip : r.FlipObjects)
                                      EXPECT_NE(
                                          Game::Utilites::TransformUtils::GetChildWithName(copy.transform(), flip.Name),
                                          nullptr)
                                          << flip.Name;
                              }};
            }),
        Read<PeaceEnemyBuffEffectSettings>(
            helper, BuffType::PeaceEnemy,
            [](const auto& r) {
                return Effect{r.ScreenEffectName, "", {r.StartTriggerID, r.EndTriggerID}};
            }),
        Read<VampireBuffEffectSettings>(helper, BuffType::VampireWeapon,
                                        [](const auto& r) {
                                            return Effect{r.EffectName, "", {r.StartTriggerID, r.EndTriggerID}};
                                        }),
        Read<SwampBubbleBuffEffectSettings>(
            helper, BuffType::SwampBubble,
            [](const auto& r) {
                return Effect{r.PrefubName,
                              r.AssetBundleName,
                              {r.StartTriggerID, r.HitTriggerID, r.EndTriggerID, r.ExplosionTriggerID},
                              [](Engine::SceneObject& copy) {
                                  const auto* controller = copy.GetComponent<SwampBubbleEffectController>();
                                  ASSERT_NE(controller, nullptr);
                                  EXPECT_NE(controller->GetCounterTransform(), nullptr);
                              }};
            }),
        Read<BarbedDefenseBuffEffectSettings>(helper, BuffType::BarbedDefense,
                                              [](const auto& r) {
                                                  return Effect{r.PrefubName,
                                                                r.AssetBundleName,
                                                                {r.StartTriggerID, r.HitTriggerLeft, r.HitTriggerRight,
                                                                 r.EndTriggerID}};
                                              }),
        Read<StrengthOakBuffEffectSettings>(helper, BuffType::StrengthOak,
                                            [](const auto& r) {
                                                return Effect{r.ScreenEffectName, r.AssetBundleName, {}};
                                            }),
    };

    for (const Effect& effect : effects) {
        SCOPED_TRACE(effect.templateName);
        if (!effect.package.empty()) {
            EXPECT_TRUE(effect.templateName.starts_with(effect.package + "/")) << "a file of that package's folder";
        }
        const auto* proto = Engine::Resources::Load<Engine::Template>(effect.templateName);
        ASSERT_NE(proto, nullptr);
        Engine::SceneObject* copy = Engine::Object::Instantiate(proto);
        effect.parts(*copy);
        if (effect.triggers.empty())
            continue;
        auto* animator = copy->GetComponentInChildren<Engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        for (const std::string& trigger : effect.triggers)
            animator->SetTrigger(trigger); // an unknown one is a warning
    }
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning) + log.Count(Runtime::LogLevel::Error), 0u)
        << ::testing::PrintToString(log.Messages());
}

} // namespace
