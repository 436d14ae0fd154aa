/*
 * Counts picked-up gold in the mission's model and plays a pooled effect for each reward, which
 * lands on the HUD after a wait. TakeReward and InitTournamentToken both go through InitReward,
 * which starts the Fly coroutine on the context's owner; Fly hands the landing action to the HUD
 * and returns the effect to its pool. CreatePools has to run first, since a pool without a
 * prototype shows nothing. The model changes at pick-up, while the refresh event waits for the
 * landing action.
 */
#include "game/MissionRewardFlights.h"

#include "data/global/MissionProgressModel.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/player/PlayerSoundType.h"
#include "game/shared/IGUIController.h"
#include "game/shared/RefreshEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

#include <optional>
#include <utility>

namespace Game {

namespace {

using Level::RewardType;

// How each gold kind counts and shows.
struct GoldKind {
    // A pointer to member, so TakeReward can add to the right counter without a second switch over
    // the type.
    std::int32_t MissionRewardInfo::*counter;
    Effects::GameRewardEffectType look;
    std::optional<Player::PlayerSoundType> phrase;
};

// Types outside these cases give none, and TakeReward then neither counts nor shows them.
std::optional<GoldKind> GoldKindOf(RewardType type) {
    switch (type) {
    case RewardType::Enemy:
    case RewardType::EnemyWithPlayerHelperCharge:
        return GoldKind{&MissionRewardInfo::GoldEnemy, Effects::GameRewardEffectType::Common, std::nullopt};
    case RewardType::Destructible:
        return GoldKind{&MissionRewardInfo::GoldDestructible, Effects::GameRewardEffectType::Common,
                        Player::PlayerSoundType::DestructItem_Phrase};
    case RewardType::Gold:
        return GoldKind{&MissionRewardInfo::GoldBag, Effects::GameRewardEffectType::Bloom,
                        Player::PlayerSoundType::TakeItem_Phrase};
    default:
        return std::nullopt;
    }
}

void PlayPhrase(const MissionRewardFlights::Context& context, Player::PlayerSoundType phrase) {
    if (context.heroSettings)
        context.heroSettings->PlaySound(context.phrasePosition, phrase);
}

} // namespace

void MissionRewardFlights::CreatePools(Effects::GameRewardEffect* reward, Effects::GameRewardEffect* chestReward,
                                       Effects::GameRewardEffect* tournamentToken) {
    MakePool(_reward, reward);
    MakePool(_chestReward, chestReward);
    MakePool(_tournamentToken, tournamentToken);
}

// Drops the former pool first, so a null prototype leaves no items and InitReward does nothing for
// that pool.
void MissionRewardFlights::MakePool(Pool& pool, Effects::GameRewardEffect* prototype) {
    pool.prototype = prototype;
    pool.items.reset();
    if (!prototype)
        return;
    pool.items = std::make_unique<Utilites::ItemPool<Effects::GameRewardEffect>>();
    pool.items->SetPrototype(*prototype);
}

void MissionRewardFlights::TakeReward(const Context& context, RewardType type, std::int32_t amount,
                                      Engine::Vector3 position) {
    const std::optional<GoldKind> kind = GoldKindOf(type);
    if (!kind)
        return;
    // Counted before the flight, so the gold stays in the model even when no effect can be made or
    // it is gone before landing.
    if (context.mission)
        context.mission->MissionRewardModel.*(kind->counter) += amount;
    // The lambda holds its own copy of the context, but the pointers in it must still be valid
    // when the effect lands.
    InitReward(
        context, type, _reward, [context, type, amount] { AddGold(context, type, amount); }, position, kind->look);
    if (kind->phrase)
        PlayPhrase(context, *kind->phrase);
}

void MissionRewardFlights::InitTournamentToken(const Context& context, RewardType type, Engine::Vector3 position,
                                               Runtime::Delegate<void()> action) {
    Pool& pool = type == RewardType::TournamentModeFoundChest ? _chestReward : _tournamentToken;
    InitReward(context, type, pool, std::move(action), position, Effects::GameRewardEffectType::Common);
    // Plays whether or not an effect was started.
    PlayPhrase(context, Player::PlayerSoundType::TakeItem_Phrase);
}

// The total is read at landing, not at pick-up: from zero, 10 enemy gold and a bag of 5 both in
// flight make the first landing report a total of 15 with its own amount of 10.
void MissionRewardFlights::AddGold(const Context& context, RewardType type, std::int32_t amount) {
    if (!context.refreshRewardEvent || !context.mission)
        return;
    const MissionRewardInfo& reward = context.mission->MissionRewardModel;
    context.refreshRewardEvent->Invoke(type, reward.GoldEnemy + reward.GoldDestructible + reward.GoldBag, amount);
}

// Reports the chest count as it stands at the call and doesn't raise it; the amount is only passed
// along.
void MissionRewardFlights::AddChest(const Context& context, RewardType type, std::int32_t amount) {
    if (!context.refreshRewardEvent || !context.mission)
        return;
    context.refreshRewardEvent->Invoke(type, context.mission->MissionRewardModel.ChestCount, amount);
}

void MissionRewardFlights::InitReward(const Context& context, RewardType type, Pool& pool,
                                      Runtime::Delegate<void()> landAction, Engine::Vector3 position,
                                      Effects::GameRewardEffectType look) {
    // Checked before an item is taken: without an owner no coroutine could return it to the pool.
    if (!pool.prototype || !pool.items || !context.owner)
        return;
    Effects::GameRewardEffect* effect = pool.items->GetNewItem();
    if (!effect)
        return;
    effect->sceneObject().SetActive(true);
    // Icon, place and rotation are set on each use, as a pooled effect may still carry those of
    // its last flight.
    effect->SetIconByRewardType(type);
    effect->transform().SetPosition(position);
    effect->transform().SetRotation(Engine::Quaternion::identity());
    effect->Play(look);
    context.owner->StartCoroutine(Fly(context.gui, type, &pool, effect, std::move(landAction)));
}

// The pool is a raw pointer to a member of this object, which must therefore outlive the flights
// that are waiting.
Engine::Routine MissionRewardFlights::Fly(Player::IGUIController* gui, RewardType type, Pool* pool,
                                          Engine::ObjectRef<Effects::GameRewardEffect> effect,
                                          Runtime::Delegate<void()> landAction) {
    if (Effects::GameRewardEffect* waiting = effect.Get())
        co_await Engine::WaitForSeconds{waiting->GetEffectTime()};
    // Looked up again because the effect may have been destroyed during the wait; the landing
    // action is then dropped.
    Effects::GameRewardEffect* landed = effect.Get();
    if (!landed)
        co_return;
    // The target position is read before Remove gives the effect back. With no HUD the landing
    // action doesn't run, but the effect still returns to its pool.
    if (gui)
        gui->SpawnEffectReward(type, landed->GetTargetPosition(), std::move(landAction));
    if (pool->items)
        pool->items->Remove(landed);
}

} // namespace Game
