/*
 * Shows one of two child views, locked or unlocked, according to the latest unlock record. Init
 * sets the locked look and subscribes; from then on each delivered record goes through
 * RefreshContentState, which either swaps the views or fills in the lock image and texts. The
 * subscription is dropped when the window is destroyed. Every referenced view or text is optional
 * and is skipped when absent.
 */
#include "ui/metagame/UnlockContentWindow.h"

#include "ui/metagame/MetaGameUIController.h"

#include "services/bundles/AssetBundleUtils.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void UnlockContentWindow::SetLockImage(std::string protoName, Engine::Transform* parent) {
    _lockImageProtoName = std::move(protoName);
    _lockImageParent = parent;
}

void UnlockContentWindow::SetDescriptions(Engine::UI::LocalizedText* description,
                                          Engine::UI::LocalizedText* descriptionUnlock) {
    _description = description;
    _descriptionUnlock = descriptionUnlock;
}

void UnlockContentWindow::Init() {
    BaseWindow::Init();
    auto* controller = GetComponentInParent<MetaGameUIController>();
    if (auto* lockView = _lockView.Get())
        lockView->Open();
    // The starting look comes before the subscription, so it cannot overwrite what a record has
    // already shown.
    if (auto* unlockView = _unlockView.Get())
        unlockView->Close();
    if (controller)
        _contentStateSubscription =
            controller->RegisterEntityRefresher(_entityUnlockType, this, &UnlockContentWindow::RefreshContentState);
}

void UnlockContentWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    _contentStateSubscription.Reset();
}

void UnlockContentWindow::RefreshContentState(const ::Metagame::UnlockContentInfo& info) {
    // The force flag is read only here: with Unlock false and the flag true the content counts as
    // unlocked, yet even a forced window looks locked until its first record arrives.
    _isContentUnlock = info.Unlock || _forceUnlockContent;
    if (_isContentUnlock) {
        ShowUnlocked();
        return;
    }
    LoadLockImage();
    if (auto* lockView = _lockView.Get())
        lockView->Open();
    if (auto* description = _description.Get())
        description->SetTerm(info.Description);
    if (auto* descriptionUnlock = _descriptionUnlock.Get())
        descriptionUnlock->SetTerm(info.DescriptionUnlock);
    if (auto* unlockView = _unlockView.Get())
        unlockView->Close();
}

void UnlockContentWindow::ShowUnlocked() {
    if (auto* lockView = _lockView.Get())
        lockView->Close();
    if (auto* unlockView = _unlockView.Get())
        unlockView->Open();
}

// Does nothing while an earlier image is alive, or when the prototype name or the parent is
// missing, so repeated locked records do not stack images under the parent.
void UnlockContentWindow::LoadLockImage() {
    if (_lockImage || _lockImageProtoName.empty() || !_lockImageParent)
        return;
    _lockImage = AssetBundles::AssetBundleUtils::LoadComponentProto<Engine::UI::Image>(
        AssetBundles::AssetBundleUtils::GetDefaultAssetBundle(), _lockImageProtoName, _lockImageParent.Get());
}

} // namespace UI::Metagame::Windows::MainWindow
