/*
 * Takes an enemy through sight, anger, attack, miss and death and compares the names of the sounds
 * it asks for. Each sound is its own model object mapped to a name, and the sound manager double
 * lists the models it was given. Played() turns that list into names and empties it, so each check
 * covers only what happened since the one before.
 */
#include "EnemyScene.h"

#include "core/adapters/SoundManager.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "tests/common/battle/SoundManagerDouble.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Units::Enemies::Testing {
namespace {

// The hero's suite records the sounds asked of the scene's sound manager the same way.
using Halvo::Testing::SoundManagerDouble;

// Every sound of the enemy and of the shared miss texts, each its own model, named.
class EnemySoundTest : public EnemyScene {
protected:
    EnemySoundTest() {
        sounds = Engine::SceneObject::Create("Sounds")->AddComponent<SoundManagerDouble>();
        settings->AttackSound = Model("attack");
        settings->Agro1Sound = Model("agro1");
        settings->Agro2Sound = Model("agro2");
        settings->DeathSound = Model("death");
        shared = std::make_unique<BaseEnemySetting>();
        shared->MissSound = Model("miss");
        shared->PlayerBlockSound = Model("block");
    }

    std::shared_ptr<const Sound::SoundModel> Model(const std::string& name) {
        auto model = std::make_shared<const Sound::SoundModel>();
        // The key is the model's address, so models of equal content still have separate names.
        names[model.get()] = name;
        return model;
    }

    // A model without a name, null included, comes out as "none" instead of being dropped, so an
    // unexpected sound still fails the comparison.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const Sound::SoundModel* model : sounds->played)
            played.push_back(names.count(model) ? names[model] : "none");
        sounds->played.clear();
        return played;
    }

    SoundManagerDouble* sounds = nullptr;
    // Owned here and passed to the enemy as a raw pointer, so it has to outlive the enemy's use of
    // it.
    std::unique_ptr<BaseEnemySetting> shared;
    std::map<const Sound::SoundModel*, std::string> names;
};

TEST_F(EnemySoundTest, TheEnemyGrowlsWhenItSeesAndWhenFullyAngryOnce) {
    settings->DelayBeforAttack = 10.0f;
    Init();
    Target({-3.0f, 0.0f});
    Step();
    EXPECT_EQ(Played(), std::vector<std::string>{"agro1"});
    Step(60);
    EXPECT_EQ(Played(), std::vector<std::string>{"agro2"}) << "once while fully angry";
    Set(Names::ResetAgressiveValue, true);
    Step(60);
    EXPECT_EQ(Played(), std::vector<std::string>{"agro2"}) << "calmed by the reset, then angry again";
    // The step between the two changes lets the enemy take in the lost sight; seeing the target
    // again then counts as a new sighting.
    Set(Names::SeeTarget, false);
    Step();
    Set(Names::SeeTarget, true);
    Step();
    EXPECT_EQ(Played(), std::vector<std::string>{"agro1"});
}

TEST_F(EnemySoundTest, AttackMissAndDeathSoundsPlayOnlyWhileTheSceneHasASoundManager) {
    Init();
    enemy->SetBaseEnemySettings(shared.get());
    for (const char* name : {"fx_attack1", "fx_attack2"}) {
        Engine::AnimationEvent event;
        event.functionName = name;
        EXPECT_TRUE(settings->ReceiveAnimationEvent(event)) << name;
    }
    EXPECT_EQ(Played(), (std::vector<std::string>{"attack", "attack"}));

    // Going through Idle first makes Attack a change of state. The miss sound then comes from the
    // shared settings given to the enemy above.
    Set(Names::StateId, static_cast<int>(AnimationState::Idle));
    Step();
    Set(Names::StateId, static_cast<int>(AnimationState::Attack));
    Step(25);
    EXPECT_EQ(Played(), std::vector<std::string>{"miss"});
    EXPECT_EQ(game.Take().back(), "miss miss at (-1, 2) to (-1, 1) by an enemy");

    health->Kill();
    Step();
    EXPECT_EQ(Played(), std::vector<std::string>{"death"});

    // The manager is gone at once and the sounds pointer with it, so Played() cannot be called
    // after this.
    Engine::Object::DestroyImmediate(&sounds->sceneObject());
    settings->fx_attack1();
    settings->PlayAgro1Sound();
    SUCCEED() << "nothing to play on, nothing played";
}

} // namespace
} // namespace Game::Units::Enemies::Testing
