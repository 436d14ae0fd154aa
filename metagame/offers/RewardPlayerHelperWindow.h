/*
 * Declares a window whose single entry, OpenWindow, takes the reward, the helper's info and its
 * ability data. The base window's Init, BaseClose and OnDestroy are overridden to set up the
 * timings and close button, run the closing sequence and detach the listener. Opening and closing
 * share the images and the fade time, and each has its own routine.
 */
#pragma once

#include "data/inventory/PlayerHelperInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/ILotteryAnimationController.h"
#include "ui/metagame/ILotteryRewardHelperStateView.h"
#include "ui/metagame/IPlayerHelperDescriptionDialog.h"
#include "ui/metagame/RenderTextureService.h"

namespace Metagame::MetagameTablesData {
class LotteryRewardData;
namespace PlayerHelpers {
class PlayerHelperAbilityData;
}
} // namespace Metagame::MetagameTablesData

namespace Metagame::Offers {

// Reveals a granted player helper: the lottery's reward view and animation, the rendered helper faded in under a
// white flash. Its waits and tweens run on scaled time.
class RewardPlayerHelperWindow : public UI::Metagame::Windows::MainWindow::BaseWindow {
public:
    using BaseWindow::Close;
    using BaseWindow::Open;

    // `reward` is read again after the first wait and `abilityData` when the reward view runs its
    // callback, so both objects must outlive this call.
    void OpenWindow(const MetagameTablesData::LotteryRewardData* reward, const Store::PlayerHelperInfo& info,
                    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData* abilityData);

    HALVO_FIELDS_DERIVED(RewardPlayerHelperWindow, BaseWindow, HALVO_FIELD(_fadeTime, "_fadeTime"),
                         HALVO_FIELD(_closeBatton, "_closeBatton"), HALVO_FIELD(_rewardStateView, "_rewardStateView"),
                         HALVO_FIELD(_rendererTextureService, "_rendererTextureService"),
                         HALVO_FIELD(_lotteryAnimationController, "_lotteryAnimationController"),
                         HALVO_FIELD(_waitTime, "_waitTime"), HALVO_FIELD(_flashTime, "_flashTime"),
                         HALVO_FIELD(_flash, "_flash"), HALVO_FIELD(_rawImage, "_rawImage"),
                         HALVO_FIELD(_helperDialog, "_helperDialog"))

protected:
    void Init() override;
    void BaseClose() override;
    void OnDestroy() override;

private:
    Engine::Routine OpenWindow_impl(const MetagameTablesData::LotteryRewardData* reward);
    Engine::Routine CloseWindow_impl();
    // Const because it changes the referenced images, not the window's own fields.
    void ResetImages() const;
    // Routines start only on an active object; a window closing while inactive has nothing running.
    void Restart(Engine::Routine routine);

    // One value sets the window's fades, the description dialog's fade and the pauses that wait
    // for them, which keeps these in step.
    float _fadeTime = 0.3f;
    Engine::ObjectRef<Engine::UI::Button> _closeBatton;
    // Its callback is what opens _helperDialog, so without this view the dialog stays unopened.
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::ILotteryRewardHelperStateView> _rewardStateView;
    // Optional.
    Engine::ObjectRef<UI::Metagame::View::RenderTextureService> _rendererTextureService;
    // Optional.
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::ILotteryAnimationController> _lotteryAnimationController;
    float _waitTime = 0.1f;
    // Length of both closing tweens of the reveal: the image going to white and the flash losing
    // its alpha.
    float _flashTime = 0.3f;
    Engine::ObjectRef<Engine::UI::Image> _flash;
    Engine::ObjectRef<Engine::UI::RawImage> _rawImage;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::IPlayerHelperDescriptionDialog> _helperDialog;

    // These literals mirror the field defaults and hold only until Init, which rebuilds the waits
    // from the fields; a _fadeTime of 0.5 gives a 0.5 s wait.
    Engine::WaitForSeconds _waitForWaitTime{0.1};
    Engine::WaitForSeconds _waitForFadeTime{0.3};
    Engine::WaitForSeconds _waitForFlashTime{0.3};
    // Kept as a member so that OnDestroy can remove the very delegate Init added.
    Runtime::Delegate<void()> _closeListener;
};

} // namespace Metagame::Offers
