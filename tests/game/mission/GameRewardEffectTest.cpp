/*
 * Checks how GameRewardEffect takes on the look of a reward and which clip it plays. The fixture
 * builds a small effect object by hand, with an icon, a particle system, two clips and a setting
 * for gold only. One test applies reward types and reads back the sprite and colors; the other
 * plays the effect and reads its clip, time and start position.
 */
#include "game/GameRewardEffect.h"

#include "game/Registration.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Texture2D.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

namespace Game::Effects {
namespace {

using Level::RewardType;

class GameRewardEffectTest : public ::testing::Test {
protected:
    // The root stays inactive until the clips, the target, the particles and the gold setting are
    // all assigned, so the effect first becomes active with everything in place.
    GameRewardEffectTest() {
        Mission::RegisterTypes();
        Engine::SceneObject* root = Engine::SceneObject::Create("Effect");
        root->SetActive(false);
        Engine::SceneObject* icon = Engine::SceneObject::Create("Icon", root);
        icon->transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
        iconRenderer = icon->AddComponent<Engine::Render::SpriteRenderer>();
        particles = root->AddComponent<Engine::Render::ParticleSystem>();
        // The gradient runs from white to half grey, so a tint that multiplies can be told from
        // one that overwrites the keys.
        particles->colorOverLifetime().color = Engine::Render::MinMaxGradient(Engine::Render::Gradient(
            {{{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}, {{0.5f, 0.5f, 0.5f, 1.0f}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}}));
        animation = root->AddComponent<Engine::Animation::Animation>();
        animation->Clips = {"Common", "Bloom"};
        effect = root->AddComponent<GameRewardEffect>();
        effect->_animation = animation;
        effect->_common = "Common";
        effect->_bloom = "Bloom";
        effect->_target = &icon->transform();
        effect->_coloringParticleSystems.emplace_back(particles);
        auto texture = std::make_shared<Engine::Render::Texture2D>("gold", 4, 4);
        gold = Engine::Render::Sprite::Create(texture, {0, 0, 4, 4});
        effect->_rewardSettingsViews = {{RewardType::Gold, gold, {1.0f, 0.5f, 0.0f, 1.0f}}};
        root->SetActive(true);
    }

    Halvo::Testing::Scenario scenario;
    Engine::Render::SpriteRenderer* iconRenderer = nullptr;
    Engine::Render::ParticleSystem* particles = nullptr;
    Engine::Animation::Animation* animation = nullptr;
    GameRewardEffect* effect = nullptr;
    std::shared_ptr<Engine::Render::Sprite> gold;
};

// Each color key is multiplied by the reward color: half grey times (1, 0.5, 0) gives (0.5, 0.25,
// 0), while white becomes the reward color itself. Key times and alpha keys must survive the
// change.
TEST_F(GameRewardEffectTest, ARewardTypeWithASettingShowsItsSpriteAndTintsTheParticles) {
    effect->SetIconByRewardType(RewardType::Gold);

    EXPECT_EQ(iconRenderer->sprite(), gold);
    EXPECT_EQ(particles->main().startColor.color(), (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    const auto& keys = particles->colorOverLifetime().color.gradient().colorKeys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].color, (Engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(keys[1].color, (Engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(keys[1].time, 1.0f);
    EXPECT_EQ(particles->colorOverLifetime().color.gradient().alphaKeys().size(), 2u) << "alpha keys are kept";

    // A type without a setting leaves the last look.
    effect->SetIconByRewardType(RewardType::Enemy);
    EXPECT_EQ(iconRenderer->sprite(), gold);
    EXPECT_EQ(particles->colorOverLifetime().color.gradient().colorKeys()[1].color,
              (Engine::Color{0.5f, 0.25f, 0.0f, 1.0f}));
}

TEST_F(GameRewardEffectTest, PlaysTheBloomClipForBloomAndTheCommonOneOtherwiseAndFliesFromTheIcon) {
    effect->Play(GameRewardEffectType::Bloom);
    EXPECT_TRUE(animation->IsPlaying("Bloom"));
    effect->Play(GameRewardEffectType::CommonChest);
    EXPECT_TRUE(animation->IsPlaying("Common"));
    EXPECT_FLOAT_EQ(effect->GetEffectTime(), 0.8f);
    // The root was never moved, so the icon's local offset is also the position the effect
    // reports.
    EXPECT_EQ(effect->GetTargetPosition(), Engine::Vector3(0.0f, 1.5f, 0.0f));
    // Asking for an unknown clip returns false and must not stop the one already running, which
    // the next line confirms.
    EXPECT_FALSE(animation->Play("Missing")) << "a clip the player lacks is not played";
    EXPECT_TRUE(animation->IsPlaying("Common"));
}

} // namespace
} // namespace Game::Effects
