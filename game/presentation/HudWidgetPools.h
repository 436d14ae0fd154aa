#pragma once

#include "game/presentation/IAlertView.h"
#include "game/presentation/IDoorInfoView.h"
#include "game/presentation/IEnemyBattleInfoView.h"
#include "game/presentation/IRechargeableInfoView.h"
#include "game/presentation/IRewardView.h"
#include "game/shared/IEnemyProfileInfo.h"
#include "game/shared/TutorialTargetType.h"
#include "game/utilites/ItemPool.h"
#include "platform/engine/Component.h"

#include <vector>

namespace UI {

// The five pools of HUD widgets, each copying its template: enemy widgets, door labels, trap bars, reward icons and
// alerts. Door labels and trap bars are taken once and live with the scene.
class HudWidgetPools {
public:
    // A missing template leaves its pool unable to hand out widgets: what would use it does nothing.
    void SetPrototypes(IEnemyBattleInfoView* enemy, IRechargeableInfoView* chainAxe, IDoorInfoView* door,
                       Elements::IRewardView* reward, Elements::IAlertView* alert);

    // Binds a widget to the enemy; an enemy already shown keeps its widget.
    void AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo* info);
    // Unbinds and frees the enemy's widget, if it has one.
    void RemoveEnemyProfileShowing(const Game::Units::Enemies::IEnemyProfileInfo* info);
    // The shown widgets in creation order.
    std::vector<IEnemyBattleInfoView*> ActiveEnemyViews() const;
    IEnemyBattleInfoView* FindEnemyView(Game::Units::Enemies::TutorialTargetType type) const;

    IDoorInfoView* TakeDoorView();
    IRechargeableInfoView* TakeChainAxeView();

    // None without a template.
    Elements::IRewardView* TakeRewardView();
    void ReleaseRewardView(Elements::IRewardView* view);

    void AddAlertShowing(Game::Level::AlertInfo* info);
    void RemoveAlertShowing(const Game::Level::AlertInfo* info);

private:
    // A widget from the pool, shown: new copies take the template's state, and templates wait hidden.
    template <class T> static T* Take(Game::Utilites::ItemPool<T>& pool, bool hasPrototype) {
        T* item = hasPrototype ? pool.GetNewItem() : nullptr;
        if (item)
            Show(*item);
        return item;
    }
    template <class T> static void Show(T& item) { Shown(dynamic_cast<Engine::Component*>(&item)); }
    static void Shown(Engine::Component* component);

    Game::Utilites::ItemPool<IEnemyBattleInfoView> _enemyBattleInfoViews;
    Game::Utilites::ItemPool<IRechargeableInfoView> _chainAxeInfoViews;
    Game::Utilites::ItemPool<IDoorInfoView> _doorInfoViews;
    Game::Utilites::ItemPool<Elements::IRewardView> _rewardViews;
    Game::Utilites::ItemPool<Elements::IAlertView> _alertViews;
    bool _hasEnemy = false;
    bool _hasChainAxe = false;
    bool _hasDoor = false;
    bool _hasReward = false;
    bool _hasAlert = false;
};

} // namespace UI
