#pragma once

#include "data/startup/DownloadSliderView.h"
#include "data/startup/IDialogText.h"
#include "data/startup/IDownloadController.h"

#include "data/views/DialogResult.h"
#include "services/cloud/CloudControllerHost.h"
#include "services/download/DownloadConfig.h"
#include "services/download/LoadingAssetsResponse.h"
#include "services/support/IMessageDialog.h"

#include "core/adapters/VisibleAnimator.h"
#include "core/app/AppUrlsConfig.h"
#include "core/asyncs/Promise.h"
#include "core/utils/IDisposable.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Data {

// The screen side of content downloads: asks the player before a download (with its size), runs it with a
// progress bar, shows the no-internet, download-error and update-the-app messages, and reports every step to
// analytics. One lives in the pre-loading scene (the start with the shipped content) and one in the loading scene.
class DownloadController : public Engine::Component, public IDownloadController {
public:
    using DialogResult = UI::Metagame::Windows::MainWindow::DialogResult;

    // True at once when the scenes manager has the scene; else the download question, true only after Ok and a
    // completed download.
    Halvo::Core::Asyncs::Promise<bool> PrepareRunScene(const std::string& scenePath) override;
    // The download question, asked again after each failed download until one completes or the player declines.
    // The finish action runs only after a completed download.
    Engine::Task<DialogResult> ShowDownloadDialog();
    // The same question for a content update; the progress shows on the loading screen.
    Engine::Task<DialogResult> ShowUpdateContentDialog();
    // Deletes the downloaded content, then asks the content update question.
    Engine::Task<DialogResult> ReloadAssetBundles();
    // One download with its messages. An attempt refused with "update the app" is never repeated; other failures
    // are retried 2 s (real time) after their message closes, unless `returnOnError`.
    Engine::Task<Halvo::Download::LoadingAssetsResponse> LoadBundlesAsync(bool returnOnError);
    // Validates the downloaded content, loads the shipped bundles of the load order and installs the bundle path
    // resolver and the bundle-backed scenes manager.
    Engine::Task<> StartWithBuildInBundles();
    bool IsLoadedAssetBundles();
    void SetAssetBundleFinishLoadAction(std::function<void()> action) {
        _assetBundleFinishLoadAction = std::move(action);
    }
    void RegisterActivator(const Runtime::Delegate<void(bool)>& listener) { _activator += listener; }

    // Raised when the app quits.
    Runtime::Event<> quit;

    // Dialogs given in code, used instead of the scene's.
    void SetDialogs(std::shared_ptr<Halvo::Cloud::IFader> fader,
                    std::shared_ptr<Halvo::Support::IMessageDialog> message, std::shared_ptr<IDialogText> dialogText);
    void SetDownloadConfig(Halvo::Download::DownloadConfig* config);
    Halvo::Download::DownloadConfig* downloadConfig() const { return _downloadConfig.Get(); }
    void SetSliderView(DownloadSliderView* view) { _sliderView = view; }
    void SetVisibleAnimator(Halvo::Core::VisibleAnimator* animator) { _visibleAnimator = animator; }
    void SetAppUrls(Halvo::Core::App::AppUrlsConfig* urls) { _appUrls = urls; }
    void SetMessages(Halvo::Support::DialogMessage downloadContent, Halvo::Support::DialogMessage noInternet,
                     Halvo::Support::DialogMessage updateApp, Halvo::Support::DialogMessage downloadError);

    HALVO_FIELDS(DownloadController, HALVO_FIELD(_downloadConfig, "_downloadConfig"), HALVO_FIELD(_appUrls, "_appUrls"),
                 HALVO_FIELD(_visibleAnimator, "_visibleAnimator"), HALVO_FIELD(_downloadContent, "_downloadContent"),
                 HALVO_FIELD(_noInternet, "_noInternet"), HALVO_FIELD(_updateApp, "_updateApp"),
                 HALVO_FIELD(_downloadError, "_downloadError"), HALVO_FIELD(_sliderView, "_sliderView"),
                 HALVO_FIELD(_fader, "_fader"), HALVO_FIELD(_message, "_message"),
                 HALVO_FIELD(_dialogText, "_dialogText"))

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    enum class Question { Download, UpdateContent };

    Engine::Task<DialogResult> AskAndDownload(Question question);
    Engine::Task<> ShowMessage(Halvo::Support::DialogMessage message);
    Engine::Task<DialogResult> AskDownload();
    std::unique_ptr<Halvo::Core::IDisposable> LockFader();
    void CloseFader() { _faderLocks.clear(); }
    void OnProgress(const Halvo::Download::ProgressArgs& args);
    void ReportQuit();
    std::int32_t DownloadTime() const;
    void WireDownloadConfig();

    Engine::ObjectRef<Halvo::Download::DownloadConfig> _downloadConfig;
    Engine::ObjectRef<Halvo::Core::App::AppUrlsConfig> _appUrls;
    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _visibleAnimator;
    Halvo::Support::DialogMessage _downloadContent;
    Halvo::Support::DialogMessage _noInternet;
    Halvo::Support::DialogMessage _updateApp;
    Halvo::Support::DialogMessage _downloadError;
    Engine::ObjectRef<DownloadSliderView> _sliderView;

    // The scene's modal fader, message window and question dialog.
    Engine::ObjectRef<Halvo::Cloud::IFader> _fader;
    Engine::ObjectRef<Halvo::Support::IMessageDialog> _message;
    Engine::ObjectRef<IDialogText> _dialogText;
    std::shared_ptr<Halvo::Cloud::IFader> _givenFader;
    std::shared_ptr<Halvo::Support::IMessageDialog> _givenMessage;
    std::shared_ptr<IDialogText> _givenDialogText;
    // The locks this controller holds on the fader; closing the fader drops them all.
    std::vector<std::unique_ptr<Halvo::Core::IDisposable>> _faderLocks;

    Runtime::Event<bool> _activator;
    std::function<void()> _assetBundleFinishLoadAction;
    Runtime::DateTime _startDownload;
    Runtime::ScopedSubscription _progress;
};

} // namespace Data
