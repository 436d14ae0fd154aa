/*
 * Gives each entry of the hero its own shared Hold, reachable from _holds and from the Restore
 * routine waiting on it. The routine ends the hold after the timeout, while OnDisable ends those
 * still pending. Both go through Release, where a per-hero count shared by the zones decides
 * whether the controls return.
 */
#include "game/utilites/HUDSwitcher.h"

#include "game/sources/utilites/PhysicsUtils.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Game::Utilites {
namespace {

// Holds per hero, by the hero's instance id (never reused in a run). Frame thread only.
std::unordered_map<int, int>& HoldCounts() {
    static std::unordered_map<int, int> counts;
    static Runtime::ResetHooks::Registration reset("Game::Utilites::HUDSwitcher", [] { counts.clear(); });
    return counts;
}

} // namespace

void HUDSwitcher::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    if (other.isTrigger() || other.sceneObject().layer() != PhysicsUtils::GetLayer(GameLayer::Player))
        return;
    IPlayerHUDControls* hero = other.GetComponentInParent<IPlayerHUDControls>();
    if (!hero)
        return;
    auto hold = std::make_shared<Hold>();
    hold->hero = hero;
    // The id is kept beside the reference so that Release can still lower the count once the hero
    // is gone.
    hold->heroId = dynamic_cast<Engine::Object&>(*hero).GetInstanceID();
    ++HoldCounts()[hold->heroId];
    _holds.push_back(hold);
    hero->EnableControls(false);
    hero->EnableVisualHUD(false);
    StartCoroutine(Restore(std::move(hold)));
}

void HUDSwitcher::OnDisable() {
    StopAllCoroutines();
    // Moved out first, so a change to _holds during the releases cannot disturb the loop.
    std::vector<std::shared_ptr<Hold>> holds = std::move(_holds);
    _holds.clear();
    for (const auto& hold : holds)
        Release(*hold);
}

Engine::Routine HUDSwitcher::Restore(std::shared_ptr<Hold> hold) {
    co_await Engine::WaitForSeconds{_timeout};
    std::erase(_holds, hold);
    Release(*hold);
}

void HUDSwitcher::Release(Hold& hold) {
    if (hold.released)
        return;
    hold.released = true;
    auto& counts = HoldCounts();
    const auto found = counts.find(hold.heroId);
    // With two holds on one hero, the first end lowers 2 to 1 and returns; the second reaches 0
    // and restores. A missing entry, as after the reset hook cleared the counts, restores nothing.
    if (found == counts.end() || --found->second > 0)
        return;
    counts.erase(found);
    if (IPlayerHUDControls* hero = hold.hero.Get()) {
        hero->EnableVisualHUD(true);
        hero->EnableControls(true);
    }
}

} // namespace Game::Utilites
