/*
 * Checks what a reward shows on the minimap, whether it counts as a chest, and what taking it
 * does. The first test runs a table of reward types through two static lookups without building a
 * scene. The second puts the component on scene objects and follows it from Init, through
 * TakeReward, to the callback that Init was given.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/LevelUtils.h"
#include "game/level/Reward.h"

#include <tuple>
#include <vector>

namespace Game::Level::Testing {
namespace {

using UI::Elements::OnMapObjectViewType;

TEST(RewardTableTest, EachRewardTypeHasItsMinimapViewAndChestKind) {
    struct Case {
        RewardType type;
        OnMapObjectViewType view;
        bool chest;
    };
    // Being a chest and having the chest view are separate answers: TournamentModeFoundChest
    // counts as a chest yet maps to Unknown. The last row casts the raw number 40 to the enum and
    // expects Hide and no chest.
    const Case cases[] = {
        {RewardType::Enemy, OnMapObjectViewType::RewardEnemy, false},
        {RewardType::Destructible, OnMapObjectViewType::RewardDestructible, false},
        {RewardType::CommonChest, OnMapObjectViewType::RewardChest, true},
        {RewardType::UncommonChest, OnMapObjectViewType::RewardChest, true},
        {RewardType::RareChest, OnMapObjectViewType::RewardChest, true},
        {RewardType::EpicChest, OnMapObjectViewType::RewardChest, true},
        {RewardType::LegendaryChest, OnMapObjectViewType::RewardChest, true},
        {RewardType::Gold, OnMapObjectViewType::RewardGold, false},
        {RewardType::UseSupperAttackAltar, OnMapObjectViewType::Hide, false},
        {RewardType::UseSupperAttackAltar_NewHud, OnMapObjectViewType::Hide, false},
        {RewardType::EnemyWithPlayerHelperCharge, OnMapObjectViewType::Hide, false},
        {RewardType::TournamentModeFoundChest, OnMapObjectViewType::Unknown, true},
        {RewardType::TournamentModeKillEnemy, OnMapObjectViewType::Hide, false},
        {RewardType::TournamentModeKillEnemyRange, OnMapObjectViewType::Hide, false},
        {static_cast<RewardType>(40), OnMapObjectViewType::Hide, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Reward::GetOnMapObjectViewType(c.type), c.view) << static_cast<int>(c.type);
        EXPECT_EQ(LevelUtils::IsChest(c.type), c.chest) << static_cast<int>(c.type);
    }
}

using RewardTest = LevelObjectsScene;

TEST_F(RewardTest, TakingItHidesItAndHandsOverTypeAmountAndPlace) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Crate");
    holder->transform().SetPosition(Engine::Vector2{3.0f, 4.0f});
    auto* reward = holder->AddComponent<Reward>();
    // A component that was added but not yet given a type must still answer, because the view can
    // be asked for before Init.
    EXPECT_EQ(reward->ShowTypeObject(), OnMapObjectViewType::Hide) << "nothing to show before Init";

    std::vector<std::tuple<RewardType, std::int32_t, Engine::Vector3>> taken;
    // The callback writes to a local vector by reference, and the checks read it right after
    // TakeReward with no step between, so the hand-over has to happen inside that call.
    reward->Init(RewardType::RareChest, 1, [&](RewardType type, std::int32_t amount, Engine::Vector3 at) {
        taken.emplace_back(type, amount, at);
    });
    EXPECT_EQ(reward->GetRewardType(), RewardType::RareChest);
    EXPECT_EQ(reward->ShowTypeObject(), OnMapObjectViewType::RewardChest);
    reward->TakeReward();
    EXPECT_TRUE(reward->taked());
    EXPECT_EQ(reward->ShowTypeObject(), OnMapObjectViewType::Hide);
    // Comparing the whole vector also proves that the callback ran exactly once. The place is the
    // holder's position, (3, 4) set as a 2D vector and read back with z = 0.
    EXPECT_EQ(taken, (std::vector<std::tuple<RewardType, std::int32_t, Engine::Vector3>>{
                         {RewardType::RareChest, 1, Engine::Vector3{3.0f, 4.0f, 0.0f}}}));

    Reward* bare = Engine::SceneObject::Create("Bare")->AddComponent<Reward>();
    // An empty callback is legal: the reward must still become taken, with nobody to hand it to.
    bare->Init(RewardType::Gold, 5, {});
    bare->TakeReward();
    EXPECT_TRUE(bare->taked()) << "taken without a take action";
}

} // namespace
} // namespace Game::Level::Testing
