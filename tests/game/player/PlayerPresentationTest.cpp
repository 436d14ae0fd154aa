#include "game/player/CameraTargetOffset.h"
#include "game/player/ChangerTextureTest.h"
#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/HealEffect.h"
#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/Player.h"
#include "game/player/ResurrectEffect.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/common/Scenario.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Engine::SceneObject;
using Engine::Transform;

constexpr double kFrame = 0.02;

SceneObject* Child(SceneObject* parent, const std::string& name) {
    SceneObject* child = SceneObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

class PresentationTest : public ::testing::Test {
protected:
    PresentationTest() { Testing::RegisterHeroTypes(); }
    void Frame(int frames = 1) { scenario.Tick(kFrame, frames); }
    void Seconds(double seconds) { Frame(static_cast<int>(seconds / kFrame + 0.5)); }

    Halvo::Testing::Scenario scenario;
};

using FindChildTest = PresentationTest;

TEST_F(FindChildTest, TheFirstDescendantInDepthFirstChildOrderWhoseNameContainsTheName) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* spine = Child(root, "spine");
    SceneObject* deep = Child(Child(spine, "chest"), "bone_arm_l_01");
    SceneObject* shallow = Child(root, "arm_l");
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("arm_l", &root->transform()), &deep->transform())
        << "the first child's subtree is searched before the next child";
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("arm_l", &shallow->transform()), nullptr) << "descendants only";
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("chest", &root->transform())->sceneObject().name(), "chest");
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("tail", &root->transform()), nullptr);
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("arm", nullptr), nullptr);
}

TEST_F(FindChildTest, RenderOrdersAreAddedToEveryRendererBelow) {
    SceneObject* root = SceneObject::Create("effect");
    auto* own = root->AddComponent<Engine::Render::SpriteRenderer>();
    own->SetSortingOrder(2);
    auto* below = Child(Child(root, "a"), "b")->AddComponent<Engine::Render::SpriteRenderer>();
    below->SetSortingOrder(-3);
    ExtraSettingsPlayer::SetRenderOrderInChildren(&root->transform(), 10);
    EXPECT_EQ(own->sortingOrder(), 12);
    EXPECT_EQ(below->sortingOrder(), 7);
    ExtraSettingsPlayer::SetRenderOrderInChildren(nullptr, 10);
}

// A skin's settings: hang points under the arms, profile and ability points under the head, and the heal effect
// (root, parts drawn above and below the hero) under the chest; "tail" matches no bone of the skeleton.
constexpr const char* SettingsJson = R"({"objects": [{"name": "Settings", "components": [
  {"type": "ExtraSettingsPlayer", "id": 1, "fields": {
    "_replacingTransform": [{"ref": 11}, {"ref": 12}, {"ref": 13}, {"ref": 14}, {"ref": 15}, {"ref": 19}, null],
    "_hangPointLeft": {"ref": 11}, "_hangPointRight": {"ref": 12}, "_profileTransform": {"ref": 13},
    "_abilityPoint": {"ref": 14}, "_effectPoint": {"ref": 15}, "_healEffect": {"ref": 16},
    "_healEffectUp": {"ref": 17}, "_healEffectDown": {"ref": 18}, "_hookJumpImpulse": 700}}],
  "children": [
    {"name": "arm_l", "children": [{"name": "HandLeft", "id": 11}]},
    {"name": "arm_r", "children": [{"name": "HandRight", "id": 12}]},
    {"name": "head", "children": [{"name": "Profile", "id": 13, "transform": {"localPosition": [0, 2]}},
                                  {"name": "Ability", "id": 14}]},
    {"name": "chest", "children": [{"name": "EffectPoint", "id": 15, "children": [
      {"name": "Heal", "id": 16, "components": [{"type": "HealEffect"}], "children": [
        {"name": "HealUp", "id": 17, "components": [{"type": "SpriteRenderer"}]},
        {"name": "HealDown", "id": 18, "components": [{"type": "SpriteRenderer"}]}]}]}]},
    {"name": "tail", "children": [{"name": "Ribbon", "id": 19}]}]}]})";

class ReplacingTest : public PresentationTest {
protected:
    ReplacingTest() {
        settingsTemplate = Testing::ReadTemplate(SettingsJson, "Settings.prefab.json");
        SceneObject* settingsObject = Engine::Object::Instantiate(settingsTemplate.get());
        extra = settingsObject->GetComponent<ExtraSettingsPlayer>();
        hero = SceneObject::Create("Hero");
        health = hero->AddComponent<Units::HealthController>();
        health->SetHealthPoints(100.0f);
        player = hero->AddComponent<Player>();
        skeleton = Child(hero, "Skeleton");
        Child(Child(skeleton, "bone_spine"), "bone_arm_l");
        Child(skeleton, "bone_arm_r");
        chest = Child(skeleton, "bone_chest");
        head = Child(skeleton, "bone_head");
        head->transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
    }

    std::unique_ptr<Engine::Template> settingsTemplate;
    ExtraSettingsPlayer* extra = nullptr;
    SceneObject* hero = nullptr;
    Units::HealthController* health = nullptr;
    Player* player = nullptr;
    SceneObject* skeleton = nullptr;
    SceneObject* chest = nullptr;
    SceneObject* head = nullptr;
};

TEST_F(ReplacingTest, HelperAbilitiesArePlacedAtTheSkinsCopiedAbilityPoint) {
    EXPECT_EQ(player->GetPlayerHelperAbilityTransform(), nullptr) << "none before the skin's settings are in";
    extra->Replacing(&skeleton->transform(), 10);
    ASSERT_NE(player->GetPlayerHelperAbilityTransform(), nullptr);
    EXPECT_EQ(player->GetPlayerHelperAbilityTransform()->parent(), &head->transform());
}

TEST_F(ReplacingTest, TheSkinsPointsAreCopiedIntoTheBonesAndHandedToTheHero) {
    ASSERT_NE(extra, nullptr);
    extra->Replacing(&skeleton->transform(), 10);

    Transform* profile = extra->GetProfileTransform();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->parent(), &head->transform());
    EXPECT_FLOAT_EQ(profile->position().y, 7.0f) << "the copy keeps its local placement under the bone";
    ASSERT_NE(extra->GetPlayerHelperAbilityTransform(), nullptr);
    EXPECT_EQ(extra->GetPlayerHelperAbilityTransform()->parent(), &head->transform());
    EXPECT_NE(ExtraSettingsPlayer::FindChild("HandLeft", &skeleton->transform()), nullptr);
    EXPECT_EQ(ExtraSettingsPlayer::FindChild("Ribbon", &skeleton->transform()), nullptr) << "no bone matches";

    Engine::Vector3 hitAt;
    health->RegisterReceiveDamageAction(Units::HealthController::ReceiveDamageAction(
        [&](Engine::Vector3 position, Engine::Vector3, const Units::ChangeHPInfo&) { hitAt = position; }));
    Units::ChangeHPInfo hit(nullptr, Units::ReasonChangeHP::Enemy, Units::TypeChangeHP::Decrease, 1.0f, 1.0f,
                            Units::FlyDamageSideType::Left);
    health->ReciveChangerHP(hit, nullptr);
    EXPECT_FLOAT_EQ(hitAt.y, 7.0f) << "health info shows at the copied profile point";

    Effects::HealEffect* heal = extra->healingEffect();
    ASSERT_NE(heal, nullptr);
    EXPECT_TRUE(heal->transform().IsChildOf(chest->transform())) << "the copy's effect, not the template's";
    Transform* up = ExtraSettingsPlayer::FindChild("HealUp", &chest->transform());
    Transform* down = ExtraSettingsPlayer::FindChild("HealDown", &chest->transform());
    ASSERT_TRUE(up && down);
    auto* upSprite = up->GetComponent<Engine::Render::SpriteRenderer>();
    auto* downSprite = down->GetComponent<Engine::Render::SpriteRenderer>();
    EXPECT_EQ(upSprite->sortingOrder(), 11);
    EXPECT_EQ(downSprite->sortingOrder(), 9);
    EXPECT_FLOAT_EQ(upSprite->color().a, 0.0f) << "the effect starts stopped";

    EXPECT_NE(skeleton->GetComponent<HeroAnimationEventsReciever>(), nullptr);
    EXPECT_FLOAT_EQ(player->ImpulseHookJump, 700.0f);
}

TEST_F(ReplacingTest, ASkinWithoutAnEffectPointKeepsTheTemplatesHealEffect) {
    auto* settingsObject = &extra->sceneObject();
    Transform* effectPoint = ExtraSettingsPlayer::FindChild("EffectPoint", &settingsObject->transform());
    // The same skin with the effect point's bone missing from the skeleton.
    chest->transform().SetParent(nullptr);
    extra->Replacing(&skeleton->transform(), 10);
    ASSERT_NE(extra->healingEffect(), nullptr);
    EXPECT_TRUE(extra->healingEffect()->transform().IsChildOf(*effectPoint));
}

TEST_F(ReplacingTest, ANullSkeletonIsAProgrammingError) {
    EXPECT_THROW(extra->Replacing(nullptr, 0), std::invalid_argument);
}

class HealEffectTest : public PresentationTest {
protected:
    HealEffectTest() {
        SceneObject* root = SceneObject::Create("Heal");
        effect = root->AddComponent<Effects::HealEffect>();
        particles = Child(root, "Sparks")->AddComponent<Engine::Render::ParticleSystem>();
        sprite = Child(root, "Glow")->AddComponent<Engine::Render::SpriteRenderer>();
        sprite->SetColor({1.0f, 0.5f, 0.25f, 0.0f});
    }
    float Alpha() const { return sprite->color().a; }

    Effects::HealEffect* effect = nullptr;
    Engine::Render::ParticleSystem* particles = nullptr;
    Engine::Render::SpriteRenderer* sprite = nullptr;
};

TEST_F(HealEffectTest, PlayFadesInAndStopsByItselfThreeSecondsAfterTheFirstPlay) {
    effect->Play();
    EXPECT_TRUE(particles->isEmitting());
    Seconds(0.4);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Seconds(1.0);
    effect->Play();
    Seconds(1.7);
    EXPECT_FALSE(particles->isEmitting()) << "the first Play's stop is not cancelled";
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "the fade out waits its delay";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f) << "only the alpha changes";
}

TEST_F(HealEffectTest, AForcedStopHidesAtOnceEvenWhileFadingIn) {
    effect->Play();
    Frame(3);
    effect->Stop();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(particles->isEmitting());
}

TEST_F(PresentationTest, ThePotionIconIsSetThroughTheGivenLoader) {
    auto heal = Testing::ReadTemplate(R"({"objects": [{"name": "Heal", "components": [
      {"type": "HealEffect", "fields": {"_healPotionItemIcon": {"ref": 2}}}],
      "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer", "id": 2}]}]}]})",
                                      "Heal.prefab.json");
    SceneObject* root = Engine::Object::Instantiate(heal.get());
    auto* effect = root->GetComponent<Effects::HealEffect>();
    auto* icon = root->GetComponentInChildren<Engine::Render::SpriteRenderer>();
    effect->SetHealPotionItemIcon({});
    auto potion = Engine::Render::Sprite::Create(nullptr, {0.0f, 0.0f, 1.0f, 1.0f});
    int calls = 0;
    effect->SetHealPotionItemIcon([&](const Assets::Sources::Game::Utilites::ISpriteLoader::Setter& setter) {
        ++calls;
        setter(potion);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(icon->sprite(), potion);
}

TEST_F(PresentationTest, TheCameraTargetMovesFromItsBaseByEachCurve) {
    SceneObject* hero = SceneObject::Create("Hero");
    Player* player = hero->AddComponent<Player>();
    SceneObject* target = Child(hero, "CameraTarget");
    target->transform().SetLocalPosition({1.0f, 2.0f, -10.0f});
    auto* offset = target->AddComponent<CameraTargetOffset>();
    offset->SetHorizontalCurve(Engine::AnimationCurve::Linear(-2.0f, -4.0f, 2.0f, 4.0f));
    offset->SetVerticalCurve(Engine::AnimationCurve::Linear(-1.0f, -1.0f, 1.0f, 1.0f));
    offset->SetVerticalHangCurve(Engine::AnimationCurve::Constant(-1.0f, 1.0f, 3.0f));
    struct Case {
        OffsetCameraType type;
        float value;
        Engine::Vector3 position;
    };
    for (const Case& c : {Case{OffsetCameraType::HorizontalNormal, 2.0f, {5.0f, 2.0f, -10.0f}},
                          Case{OffsetCameraType::VerticalNormal, -0.5f, {5.0f, 1.5f, -10.0f}},
                          Case{OffsetCameraType::VerticalHang, 0.0f, {5.0f, 5.0f, -10.0f}},
                          Case{OffsetCameraType::HorizontalNormal, 0.0f, {1.0f, 5.0f, -10.0f}},
                          Case{static_cast<OffsetCameraType>(7), 1.0f, {1.0f, 5.0f, -10.0f}}}) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        offset->UpdateOffset(c.type, c.value);
        const Engine::Vector3 position = target->transform().localPosition();
        EXPECT_FLOAT_EQ(position.x, c.position.x);
        EXPECT_FLOAT_EQ(position.y, c.position.y);
        EXPECT_FLOAT_EQ(position.z, c.position.z);
    }

    // The hero reports its facing (right, +1) and motion (none) through the registered listener.
    player->SetSkeletonFlip(false);
    EXPECT_FLOAT_EQ(target->transform().localPosition().x, 3.0f);
}

TEST_F(PresentationTest, TheResurrectTintPulsesTheTintAlphaOnceASecond) {
    SceneObject* skeletonObject = SceneObject::Create("Skeleton");
    auto* renderer = skeletonObject->AddComponent<Engine::Render::SpriteRenderer>();
    auto tinted = std::make_shared<Engine::Render::Material>("Spine/Tint");
    tinted->SetColor("_Tint", {0.2f, 0.4f, 0.6f, 1.0f});
    auto plain = std::make_shared<Engine::Render::Material>("Sprites/Default");
    renderer->SetSharedMaterials({tinted, plain});
    auto* skeleton = skeletonObject->AddComponent<Engine::Skeleton::SkeletonAnimation>();
    auto* effect = SceneObject::Create("Tint")->AddComponent<Effects::ResurrectEffect>();
    effect->SetSkeleton(skeleton);
    effect->SetCurve(Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f));

    Seconds(0.5);
    const auto materials = renderer->sharedMaterials();
    const Engine::Color tint = materials[0]->GetColor("_Tint");
    EXPECT_NEAR(tint.a, 0.5f, 0.03f);
    EXPECT_FLOAT_EQ(tint.b, 0.6f);
    EXPECT_EQ(materials[0]->GetInt("_SrcMode"), 5);
    EXPECT_FALSE(materials[1]->HasProperty("_Tint"));
    EXPECT_FALSE(materials[1]->HasProperty("_SrcMode"));
    Seconds(0.7);
    EXPECT_NEAR(renderer->sharedMaterials()[0]->GetColor("_Tint").a, 0.2f, 0.03f) << "wrapped past one second";
}

TEST_F(PresentationTest, TheTextureChangerCyclesOnceASecondAndRestoresTheOriginal) {
    auto material = std::make_shared<Engine::Render::Material>("Sprites/Default");
    auto base = std::make_shared<Engine::Render::Texture2D>("base", 1, 1);
    auto a = std::make_shared<Engine::Render::Texture2D>("a", 1, 1);
    auto b = std::make_shared<Engine::Render::Texture2D>("b", 1, 1);
    material->SetMainTexture(base);
    SceneObject* object = SceneObject::Create("Changer");
    object->SetActive(false);
    auto* changer = object->AddComponent<ChangerTextureTest>();
    changer->SetMaterial(material);
    changer->SetTextures({a, b});
    object->SetActive(true);
    Frame();
    EXPECT_EQ(material->mainTexture(), base);
    Frame(2);
    EXPECT_EQ(material->mainTexture(), b) << "the index moves on before the first change";
    Seconds(1.1);
    EXPECT_EQ(material->mainTexture(), a);
    Engine::Object::DestroyImmediate(object);
    EXPECT_EQ(material->mainTexture(), base);
}

} // namespace
} // namespace Game::Player
