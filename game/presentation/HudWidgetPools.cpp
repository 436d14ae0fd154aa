/*
 * Hands out HUD widgets from pools and takes some of them back. SetPrototypes has to run first,
 * because its flags decide whether Take asks a pool for a widget at all. Adding an enemy or alert
 * takes a widget, which switches it on, and then binds it; removing finds the widget by the same
 * record, unbinds it and returns it to its pool.
 */
#include "game/presentation/HudWidgetPools.h"

#include "platform/engine/Component.h"

namespace UI {

namespace {

// The result becomes the pool's flag, so a null template also turns off a pool that had one
// before.
template <class T> bool Prototype(Game::Utilites::ItemPool<T>& pool, T* prototype) {
    if (!prototype)
        return false;
    pool.SetPrototype(*prototype);
    return true;
}

// The view interface is not a Component, so the scene object is reached through a cast; a view of
// another kind is left as it is.
template <class T> void Deactivate(T& view) {
    if (auto* component = dynamic_cast<Engine::Component*>(&view))
        component->sceneObject().SetActive(false);
}

} // namespace

// Null arrives here when a widget is not a Component; Take still hands that widget out.
void HudWidgetPools::Shown(Engine::Component* component) {
    if (component)
        component->sceneObject().SetActive(true);
}

void HudWidgetPools::SetPrototypes(IEnemyBattleInfoView* enemy, IRechargeableInfoView* chainAxe, IDoorInfoView* door,
                                   Elements::IRewardView* reward, Elements::IAlertView* alert) {
    _hasEnemy = Prototype(_enemyBattleInfoViews, enemy);
    _hasChainAxe = Prototype(_chainAxeInfoViews, chainAxe);
    _hasDoor = Prototype(_doorInfoViews, door);
    _hasReward = Prototype(_rewardViews, reward);
    _hasAlert = Prototype(_alertViews, alert);
}

void HudWidgetPools::AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* info) {
    if (!info)
        return;
    // A second enable of the same enemy would otherwise leave a widget that no remove ever frees.
    if (_enemyBattleInfoViews.Get([info](IEnemyBattleInfoView& view) { return view.HasHealthController(info); }))
        return;
    if (IEnemyBattleInfoView* view = Take(_enemyBattleInfoViews, _hasEnemy))
        view->SetHealthController(info);
}

void HudWidgetPools::RemoveEnemyProfileShowing(const Game::Units::Enemies::IEnemyProfileInfo* info) {
    if (!info)
        return;
    IEnemyBattleInfoView* view = _enemyBattleInfoViews.Get(
        [info](IEnemyBattleInfoView& candidate) { return candidate.HasHealthController(info); });
    if (!view)
        return;
    // Unbound before it goes back, so a free widget does not keep pointing at an enemy that may be
    // gone.
    view->SetHealthController(nullptr);
    _enemyBattleInfoViews.Remove(view);
}

std::vector<IEnemyBattleInfoView*> HudWidgetPools::ActiveEnemyViews() const {
    return _enemyBattleInfoViews.GetActiveItems();
}

IEnemyBattleInfoView* HudWidgetPools::FindEnemyView(Game::Units::Enemies::TutorialTargetType type) const {
    return _enemyBattleInfoViews.Get([type](IEnemyBattleInfoView& view) {
        const auto* enemy = view.GetEnemyProfileInfo();
        // An unbound widget has no enemy, hence the null test before the type is read.
        return enemy && enemy->GetTutorialTargetType() == type;
    });
}

IDoorInfoView* HudWidgetPools::TakeDoorView() {
    return Take(_doorInfoViews, _hasDoor);
}

IRechargeableInfoView* HudWidgetPools::TakeChainAxeView() {
    return Take(_chainAxeInfoViews, _hasChainAxe);
}

Elements::IRewardView* HudWidgetPools::TakeRewardView() {
    return Take(_rewardViews, _hasReward);
}

// Rewards are returned by view, not by record, so the caller has to keep the pointer from
// TakeRewardView.
void HudWidgetPools::ReleaseRewardView(Elements::IRewardView* view) {
    if (!view)
        return;
    _rewardViews.Remove(view);
}

void HudWidgetPools::AddAlertShowing(Game::Level::AlertInfo* info) {
    if (!info)
        return;
    if (Elements::IAlertView* view = Take(_alertViews, _hasAlert))
        view->SetAlertInfo(info);
}

void HudWidgetPools::RemoveAlertShowing(const Game::Level::AlertInfo* info) {
    if (!info)
        return;
    Elements::IAlertView* view =
        _alertViews.Get([info](Elements::IAlertView& candidate) { return candidate.HasAlertInfo(info); });
    if (!view)
        return;
    // Hidden first, while it still has its info, so the label is not cleared in view.
    Deactivate(*view);
    view->SetAlertInfo(nullptr);
    _alertViews.Remove(view);
}

} // namespace UI
