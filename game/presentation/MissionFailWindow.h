#pragma once

#include "game/presentation/AnimStep.h"
#include "game/presentation/RevertItemSlot.h"
#include "game/shared/NavigationMapType.h"
#include "game/sources/utilites/MissionFailViewInfo.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/IAdsFader.h"
#include "ui/metagame/SimpleDialog.h"
#include "ui/utils/AdvertisingAnalytics.h"
#include "ui/utils/AdvertisingInfo.h"

#include "platform/animation/Animator.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace UI::Elements {

// The last screen of a lost mission: six ways out, and for a watched advert the healing potions and bombs the
// mission used up. The give-back is granted at most once per opening: once given, the offer's button stops
// answering and later advert results change nothing.
class MissionFailWindow : public Metagame::Windows::MainWindow::BaseWindow {
public:
    using BaseWindow::Open;
    using ChangeScene = Runtime::Delegate<void(Game::NavigationMapType)>;

    MissionFailWindow();

    // openFinishWindow may be empty.
    void Open(Assets::Sources::Game::Utilites::MissionFailViewInfo itemsRevertInfo,
              Runtime::Delegate<void()> openFinishWindow, ChangeScene changeScene);
    // The give-back advert, behind the offer's button.
    void ButtonOnClick();
    // The interstitial before the fail screen; a finished one gives the items back.
    void ShowInterstitialAds();
    // Shows the result group and gives the offered items back; nothing once given or with nothing offered.
    void SetShowedState();
    void InitItemsRevert(const Assets::Sources::Game::Utilites::MissionFailViewInfo& info);
    void SetFaderVisible(bool value);
    // Plays the open steps one after another on real time.
    Engine::Routine OpenWindow();

    HALVO_FIELDS_DERIVED(MissionFailWindow, BaseWindow, HALVO_FIELD(_openAnims, "_openAnims"),
                         HALVO_FIELD(_toMap, "_toMap"), HALVO_FIELD(_toLaboratory, "_toLaboratory"),
                         HALVO_FIELD(_toSmithy, "_toSmithy"), HALVO_FIELD(_toHelpers, "_toHelpers"),
                         HALVO_FIELD(_toTournament, "_toTournament"), HALVO_FIELD(_restart, "_restart"),
                         HALVO_FIELD(_revert, "_revert"), HALVO_FIELD(_revertingItemGroup, "_revertingItemGroup"),
                         HALVO_FIELD(_revertedItemGroup, "_revertedItemGroup"),
                         HALVO_FIELD(_chestEffects, "_chestEffects"), HALVO_FIELD(_simpleDialog, "_simpleDialog"),
                         HALVO_FIELD(_titleWarningText, "_titleWarningText"), HALVO_FIELD(_warningText, "_warningText"),
                         HALVO_FIELD(_noInternetWarningText, "_noInternetWarningText"),
                         HALVO_FIELD(_itemSlots, "_itemSlots"), HALVO_FIELD(_format, "_format"),
                         HALVO_FIELD(_adsFader, "_adsFader"), HALVO_FIELD(_animator, "_animator"),
                         HALVO_FIELD(_startAnimationTrigger, "_startAnimationTrigger"),
                         HALVO_FIELD(_revertAnimationBool, "_revertAnimationBool"),
                         HALVO_FIELD(_subRecommendGroup, "_subRecommendGroup"))

protected:
    void OnDestroy() override;

private:
    // The request's callbacks; `dialogs` adds the warning dialogs of the rewarded advert.
    void RequestAdvert(Halvo::Ads::PlacementType placement, bool dialogs);
    void ShowWarning(const std::string& text);
    void BindChoice(Engine::UI::Button* button, Game::NavigationMapType type, const ChangeScene& changeScene);

    std::vector<AnimStep> _openAnims;
    Engine::ObjectRef<Engine::UI::Button> _toMap;
    Engine::ObjectRef<Engine::UI::Button> _toLaboratory;
    Engine::ObjectRef<Engine::UI::Button> _toSmithy;
    Engine::ObjectRef<Engine::UI::Button> _toHelpers;
    Engine::ObjectRef<Engine::UI::Button> _toTournament;
    Engine::ObjectRef<Engine::UI::Button> _restart;
    Engine::ObjectRef<Engine::UI::Button> _revert;
    Engine::ObjectRef<Engine::Transform> _revertingItemGroup;
    Engine::ObjectRef<Engine::Transform> _revertedItemGroup;
    Engine::ObjectRef<Engine::SceneObject> _chestEffects;
    Engine::ObjectRef<Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    // Localisation terms.
    std::string _titleWarningText;
    std::string _warningText;
    std::string _noInternetWarningText;
    std::vector<RevertItemSlot> _itemSlots;
    std::string _format = "{0}";
    Engine::ObjectRef<Metagame::IAdsFader> _adsFader;
    Engine::ObjectRef<Engine::Animator> _animator;
    std::string _startAnimationTrigger;
    std::string _revertAnimationBool;
    Engine::ObjectRef<Engine::Transform> _subRecommendGroup;
    // The give-back actions of the items offered, in slot order.
    std::vector<std::function<void()>> _revertItems;
    std::shared_ptr<Utils::AdvertisingInfo> _adsInfo;
    // Seconds of real time when the latest advert was asked for.
    Utils::AdvertisingAnalytics _adsAnalytics{Data::AdvertisingType::RevertSpenItemsOnDeath};
    bool _itemsReverted = false;
};

} // namespace UI::Elements
