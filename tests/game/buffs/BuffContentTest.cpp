/*
 * Loads the sample settings asset from the content folder and proves that the effects named in it
 * can really be used by the abilities. Each record is boiled down to an Effect, which holds a
 * template name, a package, the triggers and a check of the parts. The per-hero looks of two
 * abilities are added to the same list, and one loop then loads, copies and checks every entry.
 * Problems that the engine merely logs are caught at the end, where the log captured since before
 * the load must hold no warning or error.
 */
#include "game/buffs/BarbedDefenseBuffEffectSettings.h"
#include "game/buffs/BasiliskAbilityHelper.h"
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ChainEffectHelper.h"
#include "game/buffs/ChainLightningEffectSettings.h"
#include "game/buffs/DamageBlockEffectSettings.h"
#include "game/buffs/DrumOfTerrorBuffEffectSettings.h"
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/FireHailBuffEffectSettings.h"
#include "game/buffs/FireRingBuffEffectSettings.h"
#include "game/buffs/HeavyAttackBuffEffectSettings.h"
#include "game/buffs/MurmanShellBuffEffectSettings.h"
#include "game/buffs/PeaceEnemyBuffEffectSettings.h"
#include "game/buffs/PoisonBuffEffectSettings.h"
#include "game/buffs/Registration.h"
#include "game/buffs/SolarScarabAbilityHelper.h"
#include "game/buffs/StoneLookBuffEffectSettings.h"
#include "game/buffs/StrengthOakBuffEffectSettings.h"
#include "game/buffs/SwampBubbleBuffEffectSettings.h"
#include "game/buffs/SwampBubbleEffectController.h"
#include "game/buffs/VampireBuffEffectSettings.h"
#include "game/buffs/WillOfTheShamanAbilityHelper.h"
#include "game/projectiles/Projectile.h"
#include "game/units/weapons/BombWeapon.h"
#include "game/utilites/TransformUtils.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"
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
    // Passed to the resource loader as it stands, so for an effect in a named package it already
    // includes the package's folder.
    std::string templateName;
    std::string package;
    // Left empty for an effect that needs no animator; the loop then does not look for one.
    std::vector<std::string> triggers;
    // The default does nothing, so the loop can call this for every effect. An empty std::function
    // would throw when called.
    std::function<void(Engine::SceneObject&)> parts = [](Engine::SceneObject&) {};
};

// A template with the component T on its copy's root.
template <class T> std::function<void(Engine::SceneObject&)> Has() {
    // Looks at the root alone, so a T sitting on a child of the copy does not satisfy it.
    return [](Engine::SceneObject& copy) { EXPECT_NE(copy.GetComponent<T>(), nullptr) << copy.name(); };
}
// A zone: the zone component and a trigger circle on the root.
template <class Zone> std::function<void(Engine::SceneObject&)> IsZone() {
    return [](Engine::SceneObject& copy) {
        EXPECT_NE(copy.GetComponent<Zone>(), nullptr);
        const auto* circle = copy.GetComponent<Engine::Physics2D::CircleCollider2D>();
        // Inside a lambda this assertion leaves just the lambda. It keeps the next line from using
        // a null circle, while the loop that called the check carries on with the triggers.
        ASSERT_NE(circle, nullptr);
        EXPECT_TRUE(circle->isTrigger());
    };
}

// Record has to be named at the call, as it cannot be deduced from a lambda. Once it is named, the
// lambda converts to the std::function and its "const auto&" parameter becomes the record type.
template <class Record>
Effect Read(IBuffHelper& helper, BuffType type, const std::function<Effect(const Record&)>& read) {
    const Record* record = BuffEffectLoader::FindSettings<Record>(helper, type);
    // ASSERT_NE cannot be used in a function that returns a value, so a missing record is noted
    // here and a blank Effect is returned. That way the remaining records are still looked up and
    // reported in the same run.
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
    // Has to exist before the settings asset is loaded, so that messages from the load itself
    // count in the final check too.
    const Runtime::LogCapture log;
    Testing::BuffHelperDouble helper;
    // Every lookup below goes through the helper, so its settings must be in place before the list
    // of effects is built.
    helper.settings = Engine::Resources::Load<BuffEffectsSettings>("Battle/Buffs/BuffEffectsSettings");
    ASSERT_NE(helper.settings, nullptr);

    // Fifteen entries for thirteen abilities, because MurmanShell's record names three templates.
    // The strings are copied out of the records, which makes an Effect independent of its record
    // unless its check captures it.
    std::vector<Effect> effects = {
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
                // The check captures the record by reference and runs much later, in the loop at
                // the end, so the record must stay loaded until then. The reference is to the
                // record itself and not to the lambda's parameter, which is why it outlasts this
                // call.
                return Effect{r.EffectName, "", {r.StartTriggerID, r.EndTriggerID}, [&r](Engine::SceneObject& copy) {
                                  EXPECT_NE(copy.GetComponentInChildren<Engine::UI::Text>(true), nullptr);
                                  // Without this, an empty list would let the loop below pass
                                  // without having checked a single name.
                                  EXPECT_FALSE(r.FlipObjects.empty());
                                  // The names in the record must match children of the copy, so
                                  // renaming a node in the template means changing the record as
                                  // well.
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
                // All four triggers must be known to the one animator on the copy, the hit and the
                // explosion as well as the start and the end.
                return Effect{r.PrefubName,
                              r.AssetBundleName,
                              {r.StartTriggerID, r.HitTriggerID, r.EndTriggerID, r.ExplosionTriggerID},
                              [](Engine::SceneObject& copy) {
                                  const auto* controller = copy.GetComponent<SwampBubbleEffectController>();
                                  // Stops before the null controller would be used on the next
                                  // line.
                                  ASSERT_NE(controller, nullptr);
                                  EXPECT_NE(controller->GetCounterTransform(), nullptr);
                              }};
            }),
        Read<BarbedDefenseBuffEffectSettings>(helper, BuffType::BarbedDefense,
                                              [](const auto& r) {
                                                  // A hit has a trigger for each side, so both are
                                                  // listed and a template that has only one of them
                                                  // fails.
                                                  return Effect{r.PrefubName,
                                                                r.AssetBundleName,
                                                                {r.StartTriggerID, r.HitTriggerLeft, r.HitTriggerRight,
                                                                 r.EndTriggerID}};
                                              }),
        Read<StrengthOakBuffEffectSettings>(helper, BuffType::StrengthOak,
                                            [](const auto& r) {
                                                // With no triggers and no parts to check, it is
                                                // enough that this template loads, can be copied and
                                                // logs no problem.
                                                return Effect{r.ScreenEffectName, r.AssetBundleName, {}};
                                            }),
        Read<FireRingBuffEffectSettings>(helper, BuffType::FireRing,
                                         [](const auto& r) {
                                             // A zone must carry its helper and a trigger circle
                                             // on the root, and an animator for the two triggers
                                             // somewhere on the copy.
                                             return Effect{r.PrefubName,
                                                           r.AssetBundleName,
                                                           {r.StartTriggerID, r.EndTriggerID},
                                                           IsZone<SolarScarabAbilityHelper>()};
                                         }),
        Read<DrumOfTerrorBuffEffectSettings>(helper, BuffType::DrumOfTerror,
                                             [](const auto& r) {
                                                 return Effect{r.ScreenEffectName,
                                                               r.AssetBundleName,
                                                               {r.StartTriggerID, r.EndTriggerID},
                                                               IsZone<WillOfTheShamanAbilityHelper>()};
                                             }),
        Read<StoneLookBuffEffectSettings>(helper, BuffType::StoneLook,
                                          [](const auto& r) {
                                              return Effect{r.ScreenEffectName,
                                                            r.AssetBundleName,
                                                            {r.StartTriggerID, r.EndTriggerID},
                                                            IsZone<BasiliskAbilityHelper>()};
                                          }),
        Read<FireHailBuffEffectSettings>(
            helper, BuffType::FireHail,
            [](const auto& r) {
                return Effect{r.FireballPrefabName, r.AssetBundleName, {}, Has<Game::Projectiles::Projectile>()};
            }),
        Read<MurmanShellBuffEffectSettings>(
            helper, BuffType::MurmanShell,
            [](const auto& r) {
                // The same record is read three times, once for each template it names: the bomb
                // weapon here, then the self-damage effect and the screen effect. Each gets its
                // own check of parts.
                return Effect{r.BombWeaponProtoName, r.AssetBundleName, {}, Has<Game::Units::Weapons::BombWeapon>()};
            }),
        Read<MurmanShellBuffEffectSettings>(
            helper, BuffType::MurmanShell,
            [](const auto& r) {
                return Effect{r.SelfDamageEffect, r.AssetBundleName, {}, Has<Engine::Render::ParticleSystem>()};
            }),
        Read<MurmanShellBuffEffectSettings>(helper, BuffType::MurmanShell,
                                            [](const auto& r) {
                                                return Effect{r.ScreenEffectName, r.AssetBundleName, {}};
                                            }),
    };
    // The per-hero looks: an entry for every hero.
    const auto* poison = BuffEffectLoader::FindSettings<PoisonBuffEffectSettings>(helper, BuffType::PoisonWeapon);
    const auto* lightning =
        BuffEffectLoader::FindSettings<ChainLightningEffectSettings>(helper, BuffType::ChainLightning);
    // Both records are dereferenced in the loop over the heroes, so the test ends here if either
    // is absent.
    ASSERT_NE(poison, nullptr);
    ASSERT_NE(lightning, nullptr);
    for (const Metagame::HeroType hero :
         {Metagame::HeroType::Alesha, Metagame::HeroType::Dobrynya, Metagame::HeroType::Ilya}) {
        // The effect's name differs by hero, while the triggers, and for the lightning the package
        // too, are shared and come from the record around the entries.
        const auto* poisoned = BuffEffectLoader::FindHeroSettings(poison->HeroSettings, hero);
        const auto* charged = BuffEffectLoader::FindHeroSettings(lightning->HeroSettings, hero);
        ASSERT_TRUE(poisoned && charged) << Runtime::EnumName(hero);
        // Each hero adds a poison and a lightning effect, so three heroes bring the list from 15
        // to 21.
        effects.push_back(Effect{poisoned->EffectName, "", {poison->StartTriggerID, poison->EndTriggerID}});
        effects.push_back(Effect{
            charged->EffectName, lightning->AssetBundleName, {lightning->StartTriggerID, lightning->EndTriggerID}});
    }
    // The lightning's chain, a template the record names directly.
    ASSERT_NE(lightning->ChainEffect.Get(), nullptr);
    // The record holds this template itself and not a name to load, so it is copied and checked
    // here instead of joining the list.
    Engine::SceneObject* chain = Engine::Object::Instantiate(lightning->ChainEffect.Get());
    EXPECT_NE(chain->GetComponent<ChainEffectHelper>(), nullptr);
    EXPECT_NE(chain->GetComponentInChildren<Engine::UI::Text>(true), nullptr);

    for (const Effect& effect : effects) {
        // Adds the template's name to any failure in this pass, including those raised inside the
        // parts check, which could not otherwise be told apart.
        SCOPED_TRACE(effect.templateName);
        if (!effect.package.empty()) {
            // The slash is part of the comparison: for the package "addition_default" a name must
            // begin with "addition_default/", and a folder whose name merely starts the same way
            // does not pass.
            EXPECT_TRUE(effect.templateName.starts_with(effect.package + "/")) << "a file of that package's folder";
        }
        const auto* proto = Engine::Resources::Load<Engine::Template>(effect.templateName);
        // A template that cannot be loaded ends the whole test, so the effects after it in the
        // list are not checked in that run.
        ASSERT_NE(proto, nullptr);
        Engine::SceneObject* copy = Engine::Object::Instantiate(proto);
        // Runs ahead of the trigger check, which skips effects without triggers; their parts have
        // to be checked all the same.
        effect.parts(*copy);
        if (effect.triggers.empty())
            continue;
        // The animator may sit below the root, unlike the parts that Has and IsZone look for.
        auto* animator = copy->GetComponentInChildren<Engine::Animator>(true);
        ASSERT_NE(animator, nullptr);
        for (const std::string& trigger : effect.triggers)
            animator->SetTrigger(trigger); // an unknown one is a warning
    }
    // This is what makes an unknown trigger fail the test, since setting one asserts nothing by
    // itself. A single misspelt name gives a count of 1, and the captured messages are printed to
    // show which it was.
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning) + log.Count(Runtime::LogLevel::Error), 0u)
        << ::testing::PrintToString(log.Messages());
}

} // namespace
