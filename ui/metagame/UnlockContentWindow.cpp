#include "ui/metagame/UnlockContentWindow.h"

#include "ui/metagame/MetaGameUIController.h"
#include "data/views/UnlockContentInfo.h"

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
    _metaGameUIController = GetComponentInParent<MetaGameUIController>();
    if (auto* lockView = _lockView.Get())
        lockView->Open();
    if (auto* unlockView = _unlockView.Get())
        unlockView->Close();
    if (auto* controller = _metaGameUIController.Get())
        controller->RegisterEntityRefresher(OperationType::Register, _entityUnlockType, refresher());
}

void UnlockContentWindow::OnDestroy() {
    BaseWindow::OnDestroy();
    if (auto* controller = _metaGameUIController.Get())
        controller->RegisterEntityRefresher(OperationType::Unregister, _entityUnlockType, refresher());
}

void UnlockContentWindow::RefreshContentState(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlockInfo = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlockInfo)
        return;
    _isContentUnlock = unlockInfo->Unlock || _forceUnlockContent;
    if (_isContentUnlock) {
        ShowUnlocked();
        return;
    }
    LoadLockImage();
    if (auto* lockView = _lockView.Get())
        lockView->Open();
    if (auto* description = _description.Get())
        description->SetTerm(unlockInfo->Description);
    if (auto* descriptionUnlock = _descriptionUnlock.Get())
        descriptionUnlock->SetTerm(unlockInfo->DescriptionUnlock);
    if (auto* unlockView = _unlockView.Get())
        unlockView->Close();
}

void UnlockContentWindow::ShowUnlocked() {
    if (auto* lockView = _lockView.Get())
        lockView->Close();
    if (auto* unlockView = _unlockView.Get())
        unlockView->Open();
}

void UnlockContentWindow::LoadLockImage() {
    if (_lockImage || _lockImageProtoName.empty() || !_lockImageParent)
        return;
    _lockImage = AssetBundles::AssetBundleUtils::LoadComponentProto<Engine::UI::Image>(
        AssetBundles::AssetBundleUtils::GetDefaultAssetBundle(), _lockImageProtoName, _lockImageParent.Get());
}

} // namespace UI::Metagame::Windows::MainWindow
